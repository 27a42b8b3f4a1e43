/*
 * Smooths rotations and runs timed value blends, one step per frame.
 */
#include "frame/math_helpers.h"

namespace lf {

Quat QuaternionUtil::SmoothDamp(Quat rot, Quat target, Vec4& deriv, float time, float dt) {
  if (dt <= 0) return rot;
  // A quaternion and its negative are the same rotation; flipping the sign picks the shorter way
  // round.
  if (glm::dot(rot, target) <= 0) target = -target;

  const Vec4 from(rot.x, rot.y, rot.z, rot.w);
  const Vec4 to(target.x, target.y, target.z, target.w);
  Vec4 result;
  for (int c = 0; c < 4; ++c) result[c] = lf::SmoothDamp(from[c], to[c], deriv[c], time, dt);
  result = glm::normalize(result);

  // Only the part of the velocity that stays on the unit sphere turns anything.
  deriv -= result * glm::dot(deriv, result);
  return {result.w, result.x, result.y, result.z};
}

Sequence LerpingUtil::Lerp(const World& world, std::function<void(float)> applyVal, float lerpSpeed,
                           float startVal, float endVal) {
  float t = 0;
  while (t <= 1) {
    applyVal(lf::Lerp(startVal, endVal, Clamp01(t)));
    t += world.DeltaTime() * lerpSpeed;
    co_await NextFrame();
  }
  // Steps can jump past 1: with `t` at 0, 0.6 and 1.2, the loop's last value is for 0.6.
  applyVal(endVal);
}

}  // namespace lf
