/*
 * Converts between world and screen for a camera, and eases that camera toward a chosen virtual
 * one. The projection and the point conversions share `HalfExtent`, which keeps drawing and
 * picking in agreement. `Follow` moves a virtual camera's own object and `Take` reads that pose,
 * so a follow must run before `Take` to show in the same step.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace lf {
namespace {

constexpr float kDesignAspect = 9.0f / 16;
/// How far a shake of gain 1 throws the camera, and how fast, in radians a second along each axis.
constexpr float kShakeReach = 0.22f;
constexpr Vec2 kShakeRates{47, 59};

}  // namespace

Vec2 Camera::ScreenSize() const { return world().Service<Graphics>().screenSize; }

// Half the visible width and height at depth 1. Screens narrower than the design keep its width
// and see more height: at half the design aspect, `up` doubles. On wider ones `wideCloseUp`
// shrinks the view: at twice the aspect, a value of 1 divides `up` by the root of 2.
Vec2 Camera::HalfExtent(Vec2 screenSize) const {
  const float aspect = screenSize.x / screenSize.y;
  const float wider = std::max(1.0f, aspect / kDesignAspect);
  const float up = std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0f, kDesignAspect / aspect) /
                   std::pow(wider, wideCloseUp / 2);
  return {up * aspect, up};
}

Mat4 Camera::ViewMatrix() const {
  // The inverse of the object's pose: move by the negated position first, then undo the rotation.
  // The conjugate is the inverse only for a unit quaternion.
  return glm::translate(glm::mat4_cast(glm::conjugate(object().Rotation())), -object().Position());
}

Mat4 Camera::ProjectionMatrix(Vec2 screenSize) const {
  const Vec2 half = HalfExtent(screenSize);
  return glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 seen = glm::conjugate(object().Rotation()) * (point - object().Position());
  // A point level with the camera has no projection, so it gets the screen's centre with depth 0.
  // Points behind come back with negative z, which callers have to check.
  if (seen.z == 0) return {ScreenSize() * 0.5f, 0};
  const Vec2 fromCentre = Vec2(seen) / (HalfExtent(ScreenSize()) * seen.z);
  return {(fromCentre + 1.0f) * 0.5f * ScreenSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
  const Vec2 fromCentre = Vec2(screenPoint) / ScreenSize() * 2.0f - 1.0f;
  // `screenPoint.z` is depth along the view axis, not distance from the camera, matching what
  // `WorldToScreen` returns.
  const Vec3 seen = Vec3(fromCentre * HalfExtent(ScreenSize()), 1) * screenPoint.z;
  return object().Position() + object().Rotation() * seen;
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
  // The direction comes from the offset between eye and near plane, so `nearPlane` must not be
  // zero.
  const Vec3 origin = ScreenToWorld({screenPoint, nearPlane});
  return {origin, Normalized(origin - object().Position())};
}

void Camera::Take(VirtualCamera& chosen) {
  if (live.Get() != &chosen) {
    // Starting from the current pose lets a switch in mid-blend carry on without a jump. The first
    // camera ever taken has nothing to blend from and cuts in at once.
    blendFrom = {object().Position(), object().Rotation(), fieldOfView};
    blendProgress = everLive ? 0 : 1;
    live = chosen;
    everLive = true;
  }
  blendProgress = blendSeconds > 0 ? Clamp01(blendProgress + dt() / blendSeconds) : 1;
  const float t = glm::smoothstep(0.0f, 1.0f, blendProgress);
  // The shake is added after the mix, so it has full strength from the start of a blend.
  object().SetPosition(Lerp(blendFrom.position, chosen.object().Position(), t) + chosen.Shake());
  object().SetRotation(glm::slerp(blendFrom.rotation, chosen.object().Rotation(), t));
  fieldOfView = Lerp(blendFrom.fieldOfView, chosen.fieldOfView, t);
}

void VirtualCamera::OnEnable() {
  Listed::OnEnable();
  Snap();
}

void VirtualCamera::Follow() {
  if (!follow) return;
  const Vec3 target = follow->Position() + followOffset;
  Vec3 position = object().Position();
  for (int axis = 0; axis < 3; ++axis) {
    // The first placement and undamped axes jump to the target; clearing the velocity makes later
    // damping start from rest.
    if (!placed || damping[axis] <= 0) {
      position[axis] = target[axis];
      velocity[axis] = 0;
    } else if (dt() > 0) {
      position[axis] = SmoothDamp(position[axis], target[axis], velocity[axis], damping[axis], dt());
    }
  }
  placed = true;
  object().SetPosition(position);
}

Vec3 VirtualCamera::Shake() const {
  const CameraNoise* noise = object().Find<CameraNoise>();
  if (!noise || !noise->Awake()) return Vec3(0);
  // Two waves that never fall into step look random, and draw nothing from a generator.
  const glm::dvec2 phase = glm::dvec2(kShakeRates * noise->frequencyGain) * world().Time();
  const Vec2 wave = glm::sin(phase) * 0.7 + glm::sin(phase * 0.37 + 1.0) * 0.3;
  // The weights 0.7 and 0.3 keep each wave within 1, so the throw per axis stays within
  // `kShakeReach` times the gain. Zero z keeps it in the view plane.
  return object().Rotation() * Vec3(wave * kShakeReach * noise->amplitudeGain, 0);
}

}  // namespace lf
