#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"

namespace lf {

class CharacterJoint;
class Collider;
class RigidBody;
class Simulation;
class Triggers;

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

/// The box around a piece of scenery, turned as the piece is.
struct SceneryBox {
  Vec3 center{0};
  Quat rotation = kNoRotation;
  Vec3 halfSize{0};
  bool round = false;
};

/// Simulates the bodies, reports trigger contacts and answers questions about space. Questions see
/// every solid collider where its object is at that moment, and never see triggers.
class Physics {
 public:
  Physics();
  ~Physics();

  /// All layers meet until told otherwise. It holds for triggers too, and across scene loads.
  void SetLayersMeet(int a, int b, bool meet);
  bool LayersMeet(int a, int b) const;

  /// The nearest hit. A collider that the ray starts inside is not hit.
  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length = kInfinity,
                                LayerMask mask = kAllLayers);
  /// In the order in which the colliders were enabled.
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers);
  /// The solid colliders that have no body.
  std::vector<SceneryBox> Scenery(LayerMask mask);

  /// One fixed step: the simulation, then the triggers' leaves, enters and stays. A collider that is
  /// switched off inside a trigger leaves it; one that is destroyed there goes unreported.
  void Step();
  /// Places the simulated objects `fraction` of the way through the last step.
  void Interpolate(float fraction);

 private:
  friend class CharacterJoint;
  friend class Collider;
  friend class RigidBody;

  std::unique_ptr<Simulation> simulation;
  std::unique_ptr<Triggers> triggers;
};

}  // namespace lf
