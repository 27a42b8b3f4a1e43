#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace lf {

struct BodyProxy;
class Collider;

/// Lets the simulation move its object, in the shape of that object's first solid collider. Between
/// fixed steps the object is placed smoothly; moving it by hand teleports the body.
class RigidBody : public Component {
 public:
  bool useGravity = true;
  /// It stays upright, is turned only by hand, and slides along walls without friction.
  bool freezeRotation = false;
  float mass = 1;
  /// The rate per second at which it loses speed and spin.
  float drag = 0;
  float angularDrag = 0.05f;
  Vec3 velocity{0};
  /// Radians per second.
  Vec3 angularVelocity{0};

  RigidBody();
  ~RigidBody() override;

  /// Moved only by hand or by an agent; it pushes others and is seen by triggers.
  bool IsKinematic() const { return kinematic; }
  void SetKinematic(bool on);
  /// Pushes for the length of the next fixed step.
  void AddForce(Vec3 force);
  void AddImpulse(Vec3 impulse);
  void AddTorqueImpulse(Vec3 impulse);
  /// Carries it there in the next fixed step.
  void MovePosition(Vec3 position);

 private:
  friend class Collider;
  friend class CharacterJoint;

  void OnEnable() override;
  void OnDisable() override;
  std::vector<Collider*> OwnColliders() const;

  bool kinematic = false;
  std::unique_ptr<BodyProxy> proxy;
};

}  // namespace lf
