#pragma once

#include "actors/body/nearest.h"
#include "actors/loot/valuable.h"
#include "engine/render/mesh_renderer.h"

namespace lf {

class CompanionsManager;

/// A painting, which one helper fetches and carries to the truck. Its object also carries a
/// kinematic `RigidBody`, for its fall.
class Painting : public Valuable {
 public:
  /// The picture, and the renderer of the canvas that shows it. Both are optional.
  TexturePtr texture;
  Ref<MeshRenderer> mat;
  /// The carrier's left and right hand.
  ObjectList handPlacements;
  /// Optional: what stays where it is when the painting is taken.
  Ref<Object> behind;
  /// From the painting to where its helper stands to grab it, at the same height.
  Vec3 companionsPos{0, 0, -1};
  /// How far in front of its helper it is carried.
  float companionOffset = 0.65f;
  /// If not, it is one-sided.
  bool allDirections = false;

  /// Lost for this attempt.
  bool dead = false;

  void LockPainting() { Lock(); }
  void UnlockPaintings() { Unlock(); }
  /// Its helper has died: it is thrown up, shrinks away and never pays.
  void PopUp();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  Sequence ShrinkAway();

  Ref<CompanionsManager> cManager;
};

}  // namespace lf
