/*
 * Prepares ragdolls in two independent ways as their components start. RagdollSetter walks the
 * source ragdoll twice, first to copy bodies with their colliders and then to copy joints, and
 * matches parts by object name. RagdollMassAdjuster adds up the masses below its parent and
 * rescales them to a fixed total.
 */
#include "actors/auxiliary/ragdoll_tools.h"

#include <cmath>

#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "platform/log.h"

namespace lf {
namespace {

constexpr float kRagdollMass = 100;
constexpr float kRagdollDrag = 7;

void CopyBody(const RigidBody& body, Object& part) {
  auto& copy = part.Add<RigidBody>();
  copy.mass = body.mass;
  // The copy starts kinematic with its colliders disabled, so physics does not move the character
  // until something else switches them over.
  copy.SetKinematic(true);

  const Object& source = body.object();
  if (const auto* box = source.Find<BoxCollider>())
    part.Add<BoxCollider>(box->size, box->center).SetEnabled(false);
  if (const auto* capsule = source.Find<CapsuleCollider>()) {
    part.Add<CapsuleCollider>(capsule->radius, capsule->height, capsule->center).SetEnabled(false);
  }
  if (const auto* sphere = source.Find<SphereCollider>()) {
    part.Add<SphereCollider>(sphere->radius, sphere->center).SetEnabled(false);
  }
}

void CopyJoint(const CharacterJoint& joint, Object& part, RigidBody& connectedBody) {
  auto& copy = part.Add<CharacterJoint>();
  copy.connectedBody = connectedBody;
  copy.connectedAnchor = joint.connectedAnchor;
  copy.axis = joint.axis;
  copy.swingAxis = joint.swingAxis;
  copy.highTwistLimit = joint.highTwistLimit;
  copy.lowTwistLimit = joint.lowTwistLimit;
  copy.swing1Limit = joint.swing1Limit;
  copy.swing2Limit = joint.swing2Limit;
  copy.twistLimitSpring = joint.twistLimitSpring;
}

}  // namespace

Object* RagdollSetter::RecursiveFindChild(const Object& parent, std::string_view childName) {
  return parent.FindDescendant(childName);
}

void RagdollSetter::setRagDoll(Object& recieveGO) const {
  for (const RigidBody* body : ragdollParent->FindAllBelow<RigidBody>()) {
    if (Object* part = RecursiveFindChild(recieveGO, body->object().name)) {
      CopyBody(*body, *part);
    } else {
      LogWarning("{} has no part named {}", recieveGO.name, body->object().name);
    }
  }
  // Only now, since a joint may hang on a body that comes after its own.
  for (const CharacterJoint* joint : ragdollParent->FindAllBelow<CharacterJoint>()) {
    // A joint without a connected body is not copied, as there is no name to look up on the
    // receiving side.
    if (!joint->connectedBody) continue;
    Object* part = RecursiveFindChild(recieveGO, joint->object().name);
    const Object* holder = RecursiveFindChild(recieveGO, joint->connectedBody->object().name);
    RigidBody* connectedBody = holder ? holder->Find<RigidBody>() : nullptr;
    // Nothing is logged here when an end of the joint is missing.
    if (part && connectedBody) CopyJoint(*joint, *part, *connectedBody);
  }
}

void RagdollMassAdjuster::OnStart() { UpdateMass(kRagdollMass); }

bool RagdollMassAdjuster::TooSmall(float m) { return std::abs(m) < SMALL_MASS_EPSILON; }

void RagdollMassAdjuster::UpdateMass(float toMass) const {
  if (!ragdollParent) return;
  const std::vector<RigidBody*> bodies = ragdollParent->FindAllBelow<RigidBody>();
  if (bodies.empty()) return LogError("No rigidbodies found on selected object.");
  float sum = 0;
  for (const RigidBody* body : bodies) sum += body->mass;
  // The sum is a divisor below, so a total close to zero on either side must stop here, before any
  // mass has changed.
  if (TooSmall(sum)) return LogError("Current mass too small: {0}", sum);

  for (RigidBody* body : bodies) {
    // The sum was taken before the loop, so each body gets the same factor. Masses of 10 and 30
    // add up to 40, and a target of 100 scales them by 2.5 to 25 and 75.
    body->mass *= toMass / sum;
    body->drag = kRagdollDrag;
  }
}

}  // namespace lf
