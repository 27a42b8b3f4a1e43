#pragma once

// The physics folder's own side of its components. Only its sources include this.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>

#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace lf {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// A position and a rotation.
struct Stance {
  Vec3 position{0};
  Quat rotation = kNoRotation;

  btTransform Transform() const { return btTransform(ToBullet(rotation), ToBullet(position)); }
};

/// A collider's shape where it stands in the world.
struct ColliderProxy {
  enum class Kind { Box, Sphere, Capsule };

  explicit ColliderProxy(Collider& collider) : collider(collider) {}

  /// Catches up with the object and with the collider's fields.
  void Refresh();
  /// 0 for a point inside.
  float DistanceTo(Vec3 point) const;
  bool Touches(const ColliderProxy& other) const;

  Collider& collider;
  /// Null unless the object has an enabled body.
  BodyProxy* body = nullptr;
  /// Rises each time any collider is enabled, which gives contacts their order.
  uint64_t serial = 0;
  /// Enabled, and so known to the simulation.
  bool added = false;
  /// Looked at in each step: not a dormant part.
  bool awake = false;

  Kind kind = Kind::Box;
  Stance placement;
  Vec3 halfSize{0};
  Vec3 low{0};
  Vec3 high{0};
  /// Shared with the simulated object that uses it, which is rebuilt when this is replaced.
  std::shared_ptr<btConvexShape> shape;

  /// What the simulated bodies bump into, unless this collider is itself simulated.
  std::unique_ptr<btRigidBody> blocker;
  std::shared_ptr<btConvexShape> blockerShape;
  uint32_t blockerVersion = 0;

 private:
  Vec3 ScaledHalfSize(Vec3 scale) const;
  Vec3 Dimensions() const;

  std::optional<uint32_t> seenVersion;
  Vec3 seenDimensions{0};
  Vec3 seenCenter{0};
};

struct BodyProxy {
  explicit BodyProxy(RigidBody& body) : body(body) {}

  RigidBody& body;
  /// Rises each time any body is enabled, which gives the steps their order.
  uint64_t serial = 0;
  bool added = false;
  /// Looked at in each step: not kinematic and at rest.
  bool awake = false;
  Vec3 pendingTorque{0};
  std::optional<Vec3> moveTarget;
  /// Its first solid collider in this step, or null.
  ColliderProxy* solid = nullptr;

  /// What a simulated body was built from. It is built anew when any of it changes.
  struct Recipe {
    std::shared_ptr<btConvexShape> shape;
    float mass = 0;
    int layer = 0;
    bool upright = false;

    bool operator==(const Recipe&) const = default;
  };
  Recipe recipe;
  /// Null while kinematic.
  std::unique_ptr<btRigidBody> simulated;
  /// From the object's origin to the centre of mass, in the object's axes.
  Vec3 massOffset{0};
  int depth = 0;

  /// The object's placement in the world before and after the last step.
  Stance previous;
  Stance current;
  /// The local placement that it was last given: any other was set by hand.
  Stance written;
  Vec3 reportedVelocity{0};
};

struct JointProxy {
  explicit JointProxy(CharacterJoint& joint) : joint(joint) {}

  CharacterJoint& joint;
  /// Rises each time any joint is enabled, which gives the constraints their order.
  uint64_t serial = 0;
  BodyProxy* own = nullptr;
  BodyProxy* connected = nullptr;
  /// The own body's rotation in the connected one's space, in the pose that angles count from.
  std::optional<Quat> restRotation;
  std::unique_ptr<btTypedConstraint> constraint;
};

}  // namespace lf
