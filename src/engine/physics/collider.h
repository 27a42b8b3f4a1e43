#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace lf {

class RigidBody;
struct ColliderProxy;

/// A shape that follows its object's placement, scale and layer. Without a `RigidBody` on the same
/// object it is scenery. `SetEnabled(false)` takes it out of everything.
///
/// A trigger blocks nothing and is missed by rays. It reports the solid colliders that have a body,
/// so it sees actors and not walls. A trigger that itself has a kinematic body lies dormant and
/// costs nothing: that is a ragdoll part of someone alive.
class Collider : public Component {
 public:
  Vec3 center{0};

  ~Collider() override;

  /// The body on the same object; null for scenery.
  RigidBody* Body() const;

  bool IsTrigger() const { return trigger; }
  void SetTrigger(bool on);

 protected:
  Collider();

 private:
  friend class RigidBody;

  void OnEnable() override;
  void OnDisable() override;

  bool trigger = false;
  std::unique_ptr<ColliderProxy> proxy;
};

class BoxCollider : public Collider {
 public:
  Vec3 size;

  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : size(size) { this->center = center; }
};

class SphereCollider : public Collider {
 public:
  float radius;

  explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : radius(radius) { this->center = center; }
};

/// Upright along its object's y. `height` runs from tip to tip.
class CapsuleCollider : public Collider {
 public:
  float radius;
  float height;

  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
      : radius(radius), height(height) {
    this->center = center;
  }
};

}  // namespace lf
