#include "engine/animation/hand_ik.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation.h"
#include "engine/scene/world.h"

namespace lf {
namespace {

// An arm never locks quite straight or folds quite shut, so the elbow always has a side to go to.
constexpr float kSlack = 0.002f;

/// Hangs a bone along `direction`, turning about `hinge`.
Quat BoneRotation(Vec3 direction, Vec3 hinge) {
  return glm::quat_cast(glm::mat3(hinge, -direction, glm::cross(hinge, -direction)));
}

// Solved in the space of the shoulder's parent, so that the figure's scale does not matter.
void Reach(const HandIk::Hand& hand, float weight) {
  if (weight <= 0 || !hand.target) return;
  Object& upperArm = *hand.upperArm;
  Object& forearm = *hand.forearm;
  const float upper = glm::length(forearm.LocalPosition());
  const float lower = hand.forearmLength;

  const Vec3 animated =
      upperArm.LocalRotation() * (forearm.LocalPosition() + forearm.LocalRotation() * Vec3(0, -lower, 0));
  const Vec3 wanted = upperArm.Parent()->ToLocal(hand.target->Position()) - upperArm.LocalPosition();
  const Vec3 goal = Lerp(animated, wanted, weight);
  const Vec3 along = Normalized(goal);
  const Vec3 hinge = Normalized(glm::cross(along, hand.elbowHint));
  if (hinge == Vec3(0)) return;

  const float span = std::clamp(glm::length(goal), std::abs(upper - lower) + kSlack, upper + lower - kSlack);
  const float toElbow = (span * span + upper * upper - lower * lower) / (2 * span);
  const float outward = std::sqrt(std::max(upper * upper - toElbow * toElbow, 0.0f));
  const Vec3 elbow = along * toElbow + glm::cross(hinge, along) * outward;

  const Quat shoulder = BoneRotation(elbow / upper, hinge);
  upperArm.SetLocalRotation(shoulder);
  forearm.SetLocalRotation(glm::conjugate(shoulder) * BoneRotation(Normalized(along * span - elbow), hinge));
}

}  // namespace

void HandIk::OnEnable() { world().Service<Animation>().solvers.emplace_back(this); }

void HandIk::OnDisable() {
  std::ranges::replace(world().Service<Animation>().solvers, Ref<HandIk>(this), Ref<HandIk>());
}

void HandIk::Solve() {
  for (const Hand* hand : {&leftHand, &rightHand}) Reach(*hand, Clamp01(weight * hand->positionWeight));
}

}  // namespace lf
