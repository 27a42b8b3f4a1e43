#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Space is left-handed: x right, y up, z forward. Angles are degrees, and positive yaw turns +z toward +x.
namespace lf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }

/// Not clamped: a `t` outside 0 to 1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// To the nearest whole number, halves to the even one.
double RoundHalfEven(double value);

/// At most `step` closer to `target`, never past it.
float MoveTowards(float current, float target, float step);
Vec3 MoveTowards(Vec3 current, Vec3 target, float step);

/// Critically damped smoothing. The caller keeps `velocity` between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = kInfinity);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float dt,
                float maxSpeed = kInfinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt,
                float maxSpeed = kInfinity);

/// `v` with its height dropped.
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline float HorizontalDistance(Vec3 a, Vec3 b) { return glm::length(Flat(a - b)); }
/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);

/// From 0 to 180, and 0 if either has no length. Measured in double, so hundredths of a degree show.
float AngleBetween(Vec3 a, Vec3 b);
/// Positive when `to` lies clockwise of `from`, seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis = kUp);

/// Euler angles apply about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
Quat FromYaw(float degrees);
/// Turns +z onto `forward`. No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace lf
