/*
 * Turns calls on a body into state that the next simulation step picks up: impulses change the
 * velocity field at once, while torque and move targets wait in the proxy. Enabling and disabling
 * also link the object's colliders to the body or release them, and wake those whose role changes
 * with it.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/simulation.h"
#include "engine/scene/world.h"

namespace lf {

RigidBody::RigidBody() : proxy(std::make_unique<BodyProxy>(*this)) {}

RigidBody::~RigidBody() = default;

void RigidBody::AddForce(Vec3 force) { AddImpulse(force * kFixedStep); }

void RigidBody::AddImpulse(Vec3 impulse) {
  // An impulse of 6 on a mass of 2 adds a speed of 3.
  if (!kinematic && mass > 0) velocity += impulse / mass;
}

void RigidBody::AddTorqueImpulse(Vec3 impulse) {
  // Kept for SendMotion, where the simulated body's inertia turns it into spin.
  if (!kinematic) proxy->pendingTorque += impulse;
}

void RigidBody::MovePosition(Vec3 position) {
  proxy->moveTarget = position;
  if (proxy->added) world().Service<Physics>().simulation->Wake(*proxy);
}

void RigidBody::SetKinematic(bool on) {
  kinematic = on;
  if (!proxy->added) return;
  Simulation& simulation = *world().Service<Physics>().simulation;
  simulation.Wake(*proxy);
  // Whether its colliders lie dormant hangs on it too.
  for (Collider* collider : OwnColliders()) {
    if (collider->proxy->added) simulation.Wake(*collider->proxy);
  }
}

std::vector<Collider*> RigidBody::OwnColliders() const {
  std::vector<Collider*> own = object().FindAllBelow<Collider>();
  // The search also finds colliders on child objects, which may have bodies of their own.
  std::erase_if(own, [this](const Collider* collider) { return &collider->object() != &object(); });
  return own;
}

void RigidBody::OnEnable() {
  Simulation& simulation = *world().Service<Physics>().simulation;
  for (Collider* collider : OwnColliders()) {
    collider->proxy->body = proxy.get();
    if (collider->proxy->added) simulation.Wake(*collider->proxy);
  }
  simulation.Add(*proxy);
}

void RigidBody::OnDisable() {
  Simulation& simulation = *world().Service<Physics>().simulation;
  simulation.Remove(*proxy);
  // Its colliders stand alone from now on.
  for (Collider* collider : OwnColliders()) {
    ColliderProxy& own = *collider->proxy;
    if (!own.added || own.body != proxy.get()) continue;
    own.body = nullptr;
    simulation.Wake(own);
  }
}

}  // namespace lf
