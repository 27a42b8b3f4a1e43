/*
 * Smoothing, angles and rotations on top of glm. The SmoothDamp overloads share one template, and
 * the angle functions work in double inside and return float. Directions too short to normalise
 * become zero vectors, which LookRotation tests for.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr float kShortestSmoothTime = 1e-4f;

// The closed form of a critically damped spring over one step.
template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float dt, float maxSpeed) {
  if (dt <= 0) return current;
  smoothTime = std::max(smoothTime, kShortestSmoothTime);
  const float omega = 2 / smoothTime;
  const float decay = std::exp(-omega * dt);

  T offset = current - target;
  const float reach = maxSpeed * smoothTime;
  if (const float length = glm::length(offset); length > reach) offset *= reach / length;

  // Needs the old velocity, so it comes before the update.
  const T push = (velocity + omega * offset) * dt;
  velocity = (velocity - omega * push) * decay;
  const T result = (current - offset) + (offset + push) * decay;
  // A result beyond the target, seen from the start, is replaced by the target itself and the
  // motion ends there.
  if (glm::dot(target - current, result - target) <= 0) return result;
  velocity = T(0);
  return target;
}

float WrapDegrees(double radians) {
  const auto degrees = static_cast<float>(std::fmod(glm::degrees(radians) + 360, 360));
  // An angle a hair below zero, such as -0.000001, rounds to 360 as a float and has to become 0.
  return degrees < 360 ? degrees : 0;
}

}  // namespace

// Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double value) { return std::nearbyint(value); }

float MoveTowards(float current, float target, float step) {
  return std::abs(target - current) <= step ? target : current + std::copysign(step, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float step) {
  const float distance = Distance(current, target);
  return distance <= step || distance == 0 ? target : current + (target - current) * (step / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
  return Damp(current, target, velocity, smoothTime, dt, maxSpeed);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float dt, float maxSpeed) {
  return Damp(current, target, velocity, smoothTime, dt, maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
  return Damp(current, target, velocity, smoothTime, dt, maxSpeed);
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kShortestDirection ? v / length : Vec3(0);
}

float AngleBetween(Vec3 a, Vec3 b) {
  const double lengths = glm::length(glm::dvec3(a)) * glm::length(glm::dvec3(b));
  if (lengths < 1e-15) return 0;
  const double cosine = glm::dot(glm::dvec3(a), glm::dvec3(b)) / lengths;
  // Rounding can carry the cosine of parallel vectors just past 1, where acos gives NaN.
  return static_cast<float>(glm::degrees(std::acos(std::clamp(cosine, -1.0, 1.0))));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  const float angle = AngleBetween(from, to);
  // From +z to +x the cross product is +y, so about kUp the angle is +90. Exactly opposite vectors
  // give +180.
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  // The rightmost factor turns a vector first.
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // The third column is where +z ends up, so a positive pitch looks down.
  const double sinPitch = std::clamp(-m[2].y, -1.0, 1.0);
  // Looking straight up or down, yaw and roll are one turn; it all goes to the yaw.
  const bool vertical = std::abs(sinPitch) > 0.9999999;
  const double yaw = vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
  const double roll = vertical ? 0 : std::atan2(m[0].y, m[1].y);
  return {WrapDegrees(std::asin(sinPitch)), WrapDegrees(yaw), WrapDegrees(roll)};
}

Quat FromYaw(float degrees) { return glm::angleAxis(glm::radians(degrees), kUp); }

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` lies along `forward` or is zero, so another axis takes its place, chosen not to be
  // parallel to z.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.5f ? kForward : kUp, z));
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

}  // namespace lf
