#pragma once

#include <array>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/physics/proxies.h"

namespace lf {

/// Keeps Bullet's world in step with the enabled colliders, bodies and joints. Rules change their
/// fields freely, so each step starts by comparing them with what Bullet was last told.
class Simulation : private btOverlapFilterCallback {
 public:
  /// For each layer, the layers that it meets.
  std::array<LayerMask, kLayerCount> meets;

  Simulation();

  void Add(ColliderProxy& collider);
  void Add(BodyProxy& body);
  void Add(JointProxy& joint);
  void Remove(ColliderProxy& collider);
  /// The colliders that point at the body are left to it, as it knows its own.
  void Remove(BodyProxy& body);
  void Remove(JointProxy& joint);
  /// Looks at it again in the next step, as something that it hangs on has changed.
  void Wake(ColliderProxy& collider);
  void Wake(BodyProxy& body);

  /// In the order in which they were enabled, leaving out the dormant ones: triggers on kinematic
  /// bodies, which touch nothing and are seen by nothing.
  const std::vector<ColliderProxy*>& Colliders() const { return awakeColliders; }
  bool LayersMeet(int a, int b) const { return InMask(meets[static_cast<size_t>(a)], b); }

  void Step();
  void PlaceObjects(float fraction);

 private:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

  void Sync(ColliderProxy& collider);
  void SyncBlocker(ColliderProxy& collider);
  void Sync(BodyProxy& body);
  /// Whether it formed its constraint.
  bool Sync(JointProxy& joint);
  void Build(BodyProxy& body, BodyProxy::Recipe recipe);
  void Drop(ColliderProxy& collider);
  void Drop(BodyProxy& body);
  void Drop(JointProxy& joint);

  static btDefaultCollisionConstructionInfo SmallPools();

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld bullet{&dispatcher, &broadphase, &solver, &configuration};
  /// The shape of a body that has no collider, and so touches nothing.
  std::shared_ptr<btConvexShape> ghostShape{new btSphereShape(0.5f)};

  std::vector<ColliderProxy*> awakeColliders;
  /// All but the kinematic ones at rest, in the order in which they were enabled.
  std::vector<BodyProxy*> awakeBodies;
  /// A joint with the bodies that it joins, which stay the same while it is enabled: a body that leaves
  /// finds its joints without visiting every joint.
  struct JointLink {
    JointProxy* joint;
    const BodyProxy* own;
    const BodyProxy* connected;
  };
  std::vector<JointLink> joints;
  /// Those without a constraint yet, in the order in which they were enabled.
  std::vector<JointProxy*> waitingJoints;
  /// A waiting joint forms only once both its bodies are simulated, so it is looked at only then.
  bool jointsMayForm = false;
  /// The simulated bodies, parents before their children.
  std::vector<BodyProxy*> moving;
  /// The layers of all the bodies that have been simulated, which the blockers are kept for.
  LayerMask simulatedLayers = 0;
  uint64_t lastSerial = 0;
  uint64_t lastBodySerial = 0;
  uint64_t lastJointSerial = 0;
};

}  // namespace lf
