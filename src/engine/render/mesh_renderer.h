#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace lf {

class Outline;
class SeenThrough;

/// Draws a mesh at its object, with one material for each of the mesh's slots.
class MeshRenderer : public Listed<MeshRenderer> {
 public:
  MeshPtr mesh;
  /// Scenery, which is merged into a few large batches and casts a soft shadow on the ground.
  /// Showing, hiding, moving or repainting any of it has all of that done again.
  bool isStatic = false;
  /// Only static renderers cast shadows; give the others a `BlobShadow`.
  bool castsShadow = true;

  explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = PlainMaterial());

  /// The material as it is, perhaps shared with others. A slot without its own uses the first.
  const MaterialPtr& SharedMaterial(int slot = 0) const;
  /// How many slots have been given a material, or been passed over by one given to a later slot.
  int MaterialSlots() const { return static_cast<int>(slots.size()); }
  void SetMaterial(MaterialPtr material, int slot = 0);
  /// This renderer's own copy, made on the first call after `SetMaterial`.
  const MaterialPtr& OwnMaterial(int slot = 0);

  /// Null unless its object has one that is awake.
  const Outline* ShownOutline() const;
  /// Null unless its object has one that is awake.
  const SeenThrough* ShownThrough() const;
  /// 1 unless this is a figure.
  size_t PartCount() const { return bones.empty() ? 1 : bones.size(); }
  /// Where the mesh's part `index` is in the world now.
  Mat4 PartMatrix(size_t index) const;

 protected:
  std::vector<Ref<Object>> bones;
  /// For each bone, from the mesh's space to the bone's.
  std::vector<Mat4> bindPoses;

 private:
  friend class Outline;
  friend class SeenThrough;

  struct Slot {
    MaterialPtr material;
    bool own = false;
  };

  std::vector<Slot> slots;
  Ref<Outline> outline;
  Ref<SeenThrough> seenThrough;
};

/// Draws a figure of rigid parts: one mesh, each of whose vertices follows the bone that its `part`
/// names.
class FigureRenderer : public MeshRenderer {
 public:
  static constexpr size_t kMostBones = 24;

  using MeshRenderer::MeshRenderer;

  /// The mesh is modelled in this object's space, around the bones as they stand at this call.
  void Bind(std::vector<Ref<Object>> newBones);
};

/// While enabled, draws a line around the `MeshRenderer` on its object. Small details get none.
class Outline : public Component {
 public:
  Color color = Rgb(0x14162E);
  float width = 0.045f;

 private:
  void OnCreate() override;
};

/// While enabled, the `MeshRenderer` on its object is never lost behind anything: where something stands
/// before it, its shape is laid over that in `color`: over others that are seen through as well where
/// their rank is lower, so that the one who matters most shows through a crowd of the rest.
class SeenThrough : public Component {
 public:
  static constexpr int kHighestRank = 255;

  Color color = kWhite.WithAlpha(0.5f);
  /// From 1 to `kHighestRank`.
  int rank = 1;

  uint8_t Rank() const { return static_cast<uint8_t>(std::clamp(rank, 1, kHighestRank)); }

 private:
  void OnCreate() override;
};

/// A soft round shadow on the ground under its object.
class BlobShadow : public Listed<BlobShadow> {
 public:
  /// Along the object's x and z, in world units.
  Vec2 radii;
  float opacity = 0.4f;
  float groundHeight = 0;

  explicit BlobShadow(float radius = 0.6f) : radii(radius) {}
};

/// A new child of `parent` that shows `mesh`.
MeshRenderer& AddModel(Object& parent, std::string name, MeshPtr mesh, Vec3 position = {}, float yaw = 0);
/// The same as static scenery.
MeshRenderer& AddScenery(Object& parent, std::string name, MeshPtr mesh, Vec3 position = {}, float yaw = 0);

}  // namespace lf
