/*
 * Eases an actor's forward and side animation values toward a run or a strafe. Strafe and Run only
 * change the stored values, and Apply scales them and writes them to the animator.
 */
#include "actors/body/strafe_blend.h"

#include <cmath>

#include "frame/parameters.h"

namespace lf {

// The arctangent is negative for a negative x, so a full turn is added: (1, 0) gives 90, and (-1,
// 0) gives -90 + 360 = 270.
float Headings::Angle(Vec2 v) { return glm::degrees(std::atan2(v.x, v.y)) + (v.x < 0 ? 360.0f : 0.0f); }

Vec2 Headings::RadianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }

void StrafeBlend::Strafe(Vec3 travel, Vec3 facing, float step) {
  const Vec2 turn = Headings::DegreeToVector2(Headings::Angle({travel.x, travel.z}) -
                                              Headings::Angle({facing.x, facing.z}));
  side = MoveTowards(side, std::abs(travel.x) * turn.y, step);
  forward = MoveTowards(forward, std::abs(travel.z) * turn.x, step);
}

void StrafeBlend::Run(float pace, float step) {
  side = MoveTowards(side, 0, step);
  forward = MoveTowards(forward, pace, step);
}

void StrafeBlend::Apply(Animator& anim, float forwardScale, float sideScale) const {
  anim.SetFloat(parameters::kMoveForward, forward * forwardScale);
  anim.SetFloat(parameters::kMoveSide, side * sideScale);
}

}  // namespace lf
