/*
 * Mirrors enabled colliders, bodies and joints into a Bullet world and carries the resulting
 * motion back to their objects. Within a step, colliders are synced before bodies, because a
 * collider puts itself forward as its body's shape, and joints follow once the bodies they link
 * exist in Bullet. After the Bullet step, ReadMotion stores the new poses and PlaceObjects writes
 * them out, blended with the previous ones when a frame falls between steps. Proxies with nothing
 * to do leave the awake lists until Wake puts them back.
 */
#include "engine/physics/simulation.h"

#include <algorithm>

#include "engine/physics/capsule_box.h"
#include "engine/scene/world.h"

namespace lf {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
constexpr float kFriction = 0.8f;
constexpr float kSmallestMass = 1e-4f;
constexpr float kFastestSpin = 12;
constexpr float kSleepSpeed = 0.4f;
constexpr float kSleepSpin = 1.2f;
/// How long a body stays below both of those before it sleeps. Bullet's own two seconds keep a
/// ragdoll that has come to rest awake for most of the time it lies there.
constexpr float kSecondsToSleep = 0.5f;
constexpr int kSolverIterations = 8;
// Jointed parts with their true, tiny inertia shiver for ever.
constexpr float kInertiaPadding = 0.04f;
constexpr int kTouchesNothing = -1;

bool Dormant(const ColliderProxy& collider) {
  return collider.collider.IsTrigger() && collider.body && collider.body->body.IsKinematic();
}

// MovePosition on a kinematic body wakes it for one step: Sync uses the target up, and Settle then
// takes the body off the list again.
bool Dormant(const BodyProxy& body) { return body.body.IsKinematic() && !body.simulated && !body.moveTarget; }

/// Inserts `proxy` into `awake`, which is in the order of the serials, unless it is there already.
template <class Proxy>
void WakeIn(std::vector<Proxy*>& awake, Proxy& proxy) {
  // The exchange tests and sets the mark in one go, so a second call inserts nothing. With serials
  // 2, 5 and 9 awake, waking 7 puts it between 5 and 9.
  if (!proxy.added || std::exchange(proxy.awake, true)) return;
  awake.insert(std::ranges::upper_bound(awake, proxy.serial, {}, &Proxy::serial), &proxy);
}

/// Drops what has gone dormant in the step just taken.
template <class Proxy>
void Settle(std::vector<Proxy*>& awake) {
  std::erase_if(awake, [](Proxy* proxy) {
    proxy->awake = !Dormant(*proxy);
    return !proxy->awake;
  });
}

/// A solid collider that is not the shape of a simulated body stands still in Bullet's world.
bool Blocks(const ColliderProxy& collider) {
  return !collider.collider.IsTrigger() && (!collider.body || collider.body->body.IsKinematic());
}

std::unique_ptr<btRigidBody> MakeBody(btConvexShape& shape, float mass, int layer) {
  btVector3 inertia(0, 0, 0);
  // A mass of 0 makes the body static in Bullet, which is how blockers are built; it needs no
  // inertia. Otherwise the padding grows with the mass: a mass of 2 gains 0.08 about each axis.
  if (mass > 0) {
    shape.calculateLocalInertia(mass, inertia);
    inertia += ToBullet(Vec3(mass * kInertiaPadding));
  }
  auto body = std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia);
  body->setFriction(kFriction);
  // needBroadphaseCollision reads the layer back from here.
  body->setUserIndex(layer);
  return body;
}

// Puts the Bullet body where `current` says, going from the object's origin to the centre of mass.
// It also levels `previous` with `current`, which leaves nothing to blend; a caller that wants the
// blend to go on must set `previous` again afterwards.
void Teleport(BodyProxy& body) {
  body.previous = body.current;
  const Stance mass{body.current.position + body.current.rotation * body.massOffset, body.current.rotation};
  body.simulated->setCenterOfMassTransform(mass.Transform());
  body.simulated->activate();
}

void TakeMovesByHand(BodyProxy& body) {
  const Object& object = body.body.object();
  // Compared in local space, so that a child carried along by its parent does not count as moved
  // by hand.
  const bool moved = object.LocalPosition() != body.written.position;
  const bool turned = object.LocalRotation() != body.written.rotation;
  if (moved) body.current.position = object.Position();
  if (turned) body.current.rotation = object.Rotation();
  if (!moved && !turned) return;
  // A move by hand shows at once, but a mere turn must not cut short the blend of the position, so
  // that keeps its old start.
  const Vec3 cameFrom = moved ? body.current.position : body.previous.position;
  Teleport(body);
  body.previous.position = cameFrom;
  body.written = {object.LocalPosition(), object.LocalRotation()};
}

void SendMotion(BodyProxy& proxy) {
  const RigidBody& body = proxy.body;
  btRigidBody& simulated = *proxy.simulated;
  // Bullet leaves a sleeping body where it is even when it is given a speed. `reportedVelocity` is
  // what ReadMotion last handed out, so a difference means that someone has changed the velocity
  // since.
  if (body.velocity != proxy.reportedVelocity || proxy.pendingTorque != Vec3(0)) simulated.activate();
  simulated.setGravity(ToBullet(body.useGravity ? kGravity : Vec3(0)));
  // Dividing keeps the velocity from swinging past zero however strong the drag is: where drag *
  // kFixedStep is 1, the speed halves.
  simulated.setLinearVelocity(ToBullet(body.velocity / (1 + body.drag * kFixedStep)));

  Vec3 spin = body.angularVelocity / (1 + body.angularDrag * kFixedStep);
  spin += FromBullet(simulated.getInvInertiaTensorWorld() * ToBullet(std::exchange(proxy.pendingTorque, {})));
  // Going from zero towards the spin by at most kFastestSpin caps its size and keeps its
  // direction: a spin of 20 becomes 12.
  simulated.setAngularVelocity(
      ToBullet(body.freezeRotation ? Vec3(0) : MoveTowards(Vec3(0), spin, kFastestSpin)));

  // Teleport wipes out the start of the blend, so the old stance is put back after it and
  // Interpolate shows the body gliding to the target.
  if (const auto target = std::exchange(proxy.moveTarget, {})) {
    const Stance from = proxy.current;
    proxy.current.position = *target;
    Teleport(proxy);
    proxy.previous = from;
  } else {
    proxy.previous = proxy.current;
  }
}

void ReadMotion(BodyProxy& proxy) {
  const btRigidBody& simulated = *proxy.simulated;
  if (!proxy.body.freezeRotation) proxy.current.rotation = FromBullet(simulated.getOrientation());
  // The rotation must be read before this, since it turns the offset. With an offset of (0, 1, 0)
  // and a quarter turn that takes y to -x, a centre of mass at (0, 5, 0) puts the origin at (1, 5,
  // 0).
  proxy.current.position =
      FromBullet(simulated.getCenterOfMassPosition()) - proxy.current.rotation * proxy.massOffset;
  proxy.body.velocity = proxy.reportedVelocity = FromBullet(simulated.getLinearVelocity());
  proxy.body.angularVelocity = FromBullet(simulated.getAngularVelocity());
}

// Builds the same joint frame as seen from both bodies. No linear limits are set, because this
// constraint starts with linear movement locked, and that makes it a ball joint.
std::unique_ptr<btTypedConstraint> MakeConstraint(const JointProxy& proxy) {
  const CharacterJoint& joint = proxy.joint;
  const Vec3 twist = Normalized(joint.axis);
  const Vec3 third = Normalized(glm::cross(twist, joint.swingAxis));
  // The cross products square the frame up even if `swingAxis` is not at right angles to `axis`: x
  // with a tilted y still gives x, y and z.
  const Quat axes = glm::quat_cast(glm::mat3(twist, glm::cross(third, twist), third));
  const Vec3 anchor = joint.connectedAnchor * proxy.connected->body.object().Scale();
  // Bullet measures frames from the centre of mass, so both anchors take the mass offset off; the
  // own anchor is the object's origin, which leaves just the negated offset. In the rest pose,
  // `restRotation` makes the two frames line up, and so the angles start at 0.
  const Stance inOwn{-proxy.own->massOffset, axes};
  const Stance inConnected{anchor - proxy.connected->massOffset, *proxy.restRotation * axes};

  auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
      *proxy.own->simulated, *proxy.connected->simulated, inOwn.Transform(), inConnected.Transform());
  const Vec3 low{joint.lowTwistLimit.limit, -joint.swing1Limit.limit, -joint.swing2Limit.limit};
  const Vec3 high{joint.highTwistLimit.limit, joint.swing1Limit.limit, joint.swing2Limit.limit};
  constraint->setAngularLowerLimit(ToBullet(glm::radians(low)));
  constraint->setAngularUpperLimit(ToBullet(glm::radians(high)));
  // A spring of 0 skips this, which keeps the stop hard and avoids dividing by zero. A stiffer
  // spring gives a smaller softness, and so comes closer to the hard stop. Bullet numbers the
  // three linear axes first, so 3 is the first angular one.
  if (joint.twistLimitSpring.spring > 0) {
    constexpr int kTwistAxis = 3;
    const float softness = 1 / (joint.twistLimitSpring.spring * kFixedStep);
    constraint->setParam(BT_CONSTRAINT_STOP_CFM, softness, kTwistAxis);
  }
  return constraint;
}

}  // namespace

// Bullet clears megabytes of contact pools by default, and falls back on the heap when they run out.
btDefaultCollisionConstructionInfo Simulation::SmallPools() {
  constexpr int kPooledContacts = 256;
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

Simulation::Simulation() {
  meets.fill(kAllLayers);
  bullet.getPairCache()->setOverlapFilterCallback(this);
  // Bullet then leaves the bounds of resting bodies alone, which is why SyncBlocker updates those
  // of a moved blocker itself.
  bullet.setForceUpdateAllAabbs(false);
  // This is a global of Bullet's, shared by every world in the process.
  gDeactivationTime = kSecondsToSleep;
  // Bullet looks algorithms up by the ordered pair of shape types, so both orders are registered.
  for (const auto& [first, second] : {std::pair(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE),
                                      std::pair(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE)}) {
    dispatcher.registerCollisionCreateFunc(first, second, &CapsuleBoxAlgorithm::Maker());
  }
  bullet.getSolverInfo().m_numIterations = kSolverIterations;
}

// Bullet asks when it is about to form a pair, not in each step. That is why a change of layer
// leads to a rebuilt blocker or body instead of a new user index. The test for kTouchesNothing has
// to come before LayersMeet, as -1 is no layer.
bool Simulation::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
  const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
  if (first.isStaticObject() && second.isStaticObject()) return false;
  if (first.getUserIndex() == kTouchesNothing || second.getUserIndex() == kTouchesNothing) return false;
  return LayersMeet(first.getUserIndex(), second.getUserIndex());
}

void Simulation::Add(ColliderProxy& collider) {
  collider.serial = ++lastSerial;
  collider.added = collider.awake = true;
  // The new serial is the highest so far, so adding at the end keeps the list in order.
  awakeColliders.push_back(&collider);
}

void Simulation::Add(BodyProxy& body) {
  body.serial = ++lastBodySerial;
  body.added = body.awake = true;
  awakeBodies.push_back(&body);
}

void Simulation::Add(JointProxy& joint) {
  joint.serial = ++lastJointSerial;
  joints.push_back({&joint, joint.own, joint.connected});
  waitingJoints.push_back(&joint);
  jointsMayForm = true;
}

void Simulation::Remove(ColliderProxy& collider) {
  Drop(collider);
  collider.added = collider.awake = false;
  std::erase(awakeColliders, &collider);
}

void Simulation::Remove(BodyProxy& body) {
  Drop(body);
  body.added = body.awake = false;
  std::erase(awakeBodies, &body);
}

void Simulation::Wake(ColliderProxy& collider) { WakeIn(awakeColliders, collider); }

void Simulation::Wake(BodyProxy& body) { WakeIn(awakeBodies, body); }

void Simulation::Remove(JointProxy& joint) {
  // Dropping a formed joint puts it back among the waiting ones, so `waitingJoints` must be
  // cleared of it after this, not before.
  Drop(joint);
  std::erase_if(joints, [&joint](const JointLink& link) { return link.joint == &joint; });
  std::erase(waitingJoints, &joint);
}

void Simulation::Drop(ColliderProxy& collider) {
  if (!collider.blocker) return;
  bullet.removeCollisionObject(collider.blocker.get());
  collider.blocker.reset();
}

void Simulation::Drop(BodyProxy& body) {
  if (!body.simulated) return;
  // A constraint refers to both of its bodies, so it has to go first. Its joint waits and can form
  // again once the body is rebuilt.
  for (const JointLink& link : joints) {
    if (link.own == &body || link.connected == &body) Drop(*link.joint);
  }
  bullet.removeRigidBody(body.simulated.get());
  body.simulated.reset();
  std::erase(moving, &body);
}

void Simulation::Drop(JointProxy& joint) {
  if (!joint.constraint) return;
  bullet.removeConstraint(joint.constraint.get());
  joint.constraint.reset();
  waitingJoints.insert(std::ranges::upper_bound(waitingJoints, joint.serial, {}, &JointProxy::serial),
                       &joint);
}

void Simulation::Sync(ColliderProxy& collider) {
  if (collider.collider.IsTrigger()) return Drop(collider);
  collider.Refresh();
  if (!Blocks(collider)) {
    // The awake colliders are walked in the order of their serials, so the one enabled first
    // becomes the body's shape.
    if (!collider.body->solid) collider.body->solid = &collider;
    return Drop(collider);
  }
  SyncBlocker(collider);
}

// Raycasts and triggers have their own search: Bullet needs only what a simulated body can touch.
void Simulation::SyncBlocker(ColliderProxy& collider) {
  const Object& object = collider.collider.object();
  if ((meets[static_cast<size_t>(object.layer)] & simulatedLayers) == 0) return Drop(collider);
  // A blocker keeps its shape and layer for life; a change of either means a new one.
  if (collider.blocker &&
      (collider.blockerShape != collider.shape || collider.blocker->getUserIndex() != object.layer)) {
    Drop(collider);
  }
  if (!collider.blocker) {
    collider.blockerShape = collider.shape;
    collider.blocker = MakeBody(*collider.shape, 0, object.layer);
    collider.blocker->setWorldTransform(collider.placement.Transform());
    bullet.addRigidBody(collider.blocker.get());
  } else if (collider.blockerVersion != object.PlacementVersion()) {
    collider.blocker->setWorldTransform(collider.placement.Transform());
    bullet.updateSingleAabb(collider.blocker.get());
  }
  collider.blockerVersion = object.PlacementVersion();
}

void Simulation::Sync(BodyProxy& proxy) {
  RigidBody& body = proxy.body;
  if (body.IsKinematic()) {
    // Reached once after a simulated body turns kinematic, since the Drop below ends the simulated
    // one. Velocities set later by hand are left alone.
    if (proxy.simulated) body.velocity = body.angularVelocity = {};
    if (const auto target = std::exchange(proxy.moveTarget, {})) body.object().SetPosition(*target);
    return Drop(proxy);
  }
  BodyProxy::Recipe recipe{.shape = proxy.solid ? proxy.solid->shape : ghostShape,
                           .mass = std::max(body.mass, kSmallestMass),
                           .layer = proxy.solid ? body.object().layer : kTouchesNothing,
                           .upright = body.freezeRotation};
  if (!proxy.simulated || recipe != proxy.recipe) Build(proxy, std::move(recipe));
  // Cleared after Build, which reads the collider's centre, so that the colliders name the shape
  // afresh in the next step.
  proxy.solid = nullptr;
  SendMotion(proxy);
}

void Simulation::Build(BodyProxy& body, BodyProxy::Recipe recipe) {
  const Object& object = body.body.object();
  Drop(body);
  body.recipe = std::move(recipe);
  if (body.recipe.layer != kTouchesNothing) simulatedLayers |= MaskOf(body.recipe.layer);
  body.simulated = MakeBody(*body.recipe.shape, body.recipe.mass, body.recipe.layer);
  jointsMayForm = true;
  body.simulated->setSleepingThresholds(kSleepSpeed, kSleepSpin);
  if (body.recipe.upright) {
    body.simulated->setAngularFactor(0);
    body.simulated->setFriction(0);
  }
  // Steered and drifting bodies may move slowly on purpose.
  if (body.recipe.upright || !body.body.useGravity) body.simulated->setActivationState(DISABLE_DEACTIVATION);

  // The shape's centre serves as the centre of mass: a collider centre of (0, 1, 0) on an object
  // scaled by 2 gives (0, 2, 0).
  body.massOffset = body.solid ? body.solid->collider.center * object.Scale() : Vec3(0);
  body.current = {object.Position(), object.Rotation()};
  body.written = {object.LocalPosition(), object.LocalRotation()};
  // Placed before it joins the world, so that Bullet first sees its bounds in the right spot. This
  // relies on the offset and `current` set above.
  Teleport(body);
  bullet.addRigidBody(body.simulated.get());

  body.depth = 0;
  for (const Object* above = object.Parent(); above; above = above->Parent()) ++body.depth;
  // Parents come before their children, because placing a parent afterwards would carry along a
  // child that already stood in its place.
  moving.insert(std::ranges::upper_bound(moving, body.depth, {}, &BodyProxy::depth), &body);
}

bool Simulation::Sync(JointProxy& joint) {
  // `connectedBody` is tested first, since `connected` is a plain pointer that does not notice
  // when its body is gone. False leaves the joint waiting for a later try.
  if (!joint.joint.connectedBody || !joint.own->simulated || !joint.connected->simulated) return false;
  joint.constraint = MakeConstraint(joint);
  bullet.addConstraint(joint.constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
  return true;
}

void Simulation::Step() {
  // Ends the blend of the last frame and takes in moves by hand, so that colliders are synced from
  // the true poses and not from interpolated ones.
  PlaceObjects(1);
  for (ColliderProxy* collider : awakeColliders) Sync(*collider);
  Settle(awakeColliders);
  const LayerMask before = simulatedLayers;
  for (BodyProxy* body : awakeBodies) Sync(*body);
  Settle(awakeBodies);
  // With nothing simulated, Bullet's step is skipped altogether; `jointsMayForm` stays set for a
  // later step.
  if (moving.empty()) return;
  // A body of a new layer may need blockers that were left out.
  if (simulatedLayers != before) {
    for (ColliderProxy* collider : awakeColliders) {
      if (Blocks(*collider)) SyncBlocker(*collider);
    }
  }
  // Waiting joints are tried only after a joint was added or a body was built, as nothing else
  // here lets one form.
  if (std::exchange(jointsMayForm, false)) {
    std::erase_if(waitingJoints, [this](JointProxy* joint) { return Sync(*joint); });
  }

  // With 0 substeps Bullet advances by exactly the time given, without saving up remainders or
  // interpolating by itself.
  bullet.stepSimulation(kFixedStep, /*maxSubSteps=*/0);
  for (BodyProxy* body : moving) ReadMotion(*body);
  PlaceObjects(1);
}

void Simulation::PlaceObjects(float fraction) {
  for (BodyProxy* body : moving) {
    // A body turned kinematic since the last step is still in `moving`, but its placement already
    // belongs to others.
    if (body->body.IsKinematic()) continue;
    // Must come before the writes below, which would otherwise overwrite a move by hand.
    TakeMovesByHand(*body);
    Object& object = body->body.object();
    // Between a previous height of 2 and a current one of 4, a fraction of 0.25 places the object
    // at 2.5.
    object.SetPosition(Lerp(body->previous.position, body->current.position, fraction));
    if (!body->body.freezeRotation) {
      object.SetRotation(glm::slerp(body->previous.rotation, body->current.rotation, fraction));
    }
    // Read back from the object instead of worked out, because TakeMovesByHand compares exactly
    // and a rounding difference would look like a move by hand.
    body->written = {object.LocalPosition(), object.LocalRotation()};
  }
}

}  // namespace lf
