/*
 * Registers the joint with the simulation while it is enabled, handing over the proxies of the two
 * bodies it links; the constraint itself is formed in a later step, once both are simulated.
 */
#include "engine/physics/character_joint.h"

#include "engine/physics/physics.h"
#include "engine/physics/simulation.h"
#include "engine/scene/world.h"

namespace lf {

CharacterJoint::CharacterJoint() : proxy(std::make_unique<JointProxy>(*this)) {}

CharacterJoint::~CharacterJoint() = default;

void CharacterJoint::OnEnable() {
  if (!connectedBody) return;
  const Object& other = connectedBody->object();
  // Measured on the first enable only, so a joint switched off and on again in another pose keeps
  // its zero angle.
  if (!proxy->restRotation) {
    proxy->restRotation = glm::conjugate(other.Rotation()) * object().Rotation();
    if (autoConfigureConnectedAnchor) connectedAnchor = other.ToLocal(object().Position());
  }
  proxy->own = object().Get<RigidBody>().proxy.get();
  proxy->connected = connectedBody->proxy.get();
  world().Service<Physics>().simulation->Add(*proxy);
}

void CharacterJoint::OnDisable() { world().Service<Physics>().simulation->Remove(*proxy); }

}  // namespace lf
