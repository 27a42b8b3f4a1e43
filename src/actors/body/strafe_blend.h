#pragma once

#include "engine/animation/animator.h"

namespace lf {

/// Headings in the ground plane, for the actors that strafe.
struct Headings {
  /// Degrees from +y toward +x, from 0 up to 360.
  static float Angle(Vec2 v);
  static Vec2 RadianToVector2(float radian);
  static Vec2 DegreeToVector2(float degree) { return RadianToVector2(glm::radians(degree)); }
};

/// The two smoothed values that blend an actor's run and strafe cycles.
struct StrafeBlend {
  /// How fast the values of everyone but the player move, each second.
  static constexpr float kRate = 2;

  /// Moves both values, by at most `step`, toward those of walking along `travel` while facing `facing`.
  void Strafe(Vec3 travel, Vec3 facing, float step);
  /// The same toward running straight ahead at `pace`.
  void Run(float pace, float step);
  void Apply(Animator& anim, float forwardScale, float sideScale) const;

  float forward = 0;
  float side = 0;
};

}  // namespace lf
