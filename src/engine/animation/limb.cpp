#include "engine/animation/limb.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

// A limb never locks quite straight or folds quite shut, so its joint always has a side to go to.
constexpr float kSlack = 0.002f;

/// Hangs a bone along `direction`, with `side` as its x axis.
Quat BoneRotation(Vec3 direction, Vec3 side) {
  return glm::quat_cast(glm::mat3(side, -direction, glm::cross(side, -direction)));
}

}  // namespace

Vec3 Limb::Tip() const {
  const Vec3 inUpper = lower->LocalPosition() + lower->LocalRotation() * Vec3(0, -lowerLength, 0);
  return upper->LocalPosition() + upper->LocalRotation() * inUpper;
}

void Limb::Reach(Vec3 goal) const {
  const Vec3 toGoal = goal - upper->LocalPosition();
  const Vec3 along = Normalized(toGoal);
  const Vec3 hinge = Normalized(glm::cross(along, bendHint));
  if (hinge == Vec3(0)) return;

  const float first = glm::length(lower->LocalPosition());
  const float second = lowerLength;
  const float span =
      std::clamp(glm::length(toGoal), std::abs(first - second) + kSlack, first + second - kSlack);
  const float toJoint = (span * span + first * first - second * second) / (2 * span);
  const float outward = std::sqrt(std::max(first * first - toJoint * toJoint, 0.0f));
  const Vec3 joint = along * toJoint + glm::cross(hinge, along) * outward;

  // A knee bends the other way from an elbow, and the bones of both keep facing forward.
  const Vec3 side = bendHint.z > 0 ? -hinge : hinge;
  const Quat upperRotation = BoneRotation(joint / first, side);
  upper->SetLocalRotation(upperRotation);
  lower->SetLocalRotation(glm::conjugate(upperRotation) *
                          BoneRotation(Normalized(along * span - joint), side));
}

}  // namespace lf
