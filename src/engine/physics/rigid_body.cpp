#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"
#include "engine/physics/simulation.h"
#include "engine/scene/world.h"

namespace lf {

RigidBody::RigidBody() : proxy(std::make_unique<BodyProxy>(*this)) {}

RigidBody::~RigidBody() = default;

void RigidBody::AddForce(Vec3 force) { AddImpulse(force * kFixedStep); }

void RigidBody::AddImpulse(Vec3 impulse) {
  if (!kinematic && mass > 0) velocity += impulse / mass;
}

void RigidBody::AddTorqueImpulse(Vec3 impulse) {
  if (!kinematic) proxy->pendingTorque += impulse;
}

void RigidBody::MovePosition(Vec3 position) { proxy->moveTarget = position; }

void RigidBody::OnEnable() {
  for (Collider* collider : object().FindAllBelow<Collider>()) {
    if (&collider->object() == &object()) collider->proxy->body = proxy.get();
  }
  world().Service<Physics>().simulation->Add(*proxy);
}

void RigidBody::OnDisable() { world().Service<Physics>().simulation->Remove(*proxy); }

}  // namespace lf
