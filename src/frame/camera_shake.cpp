/*
 * Drives camera noise in two ways: a timed shake held by a component, and a shared knock that runs
 * as a sequence and fades.
 */
#include "frame/camera_shake.h"

#include "frame/math_helpers.h"

namespace lf {
namespace {

constexpr float kKnock = 2.5f;
constexpr float kKnockSeconds = 0.1f;
constexpr float kFadeSpeed = 6;

// Also lowers the flag when a scene load cuts the sequence short.
struct RaisedFlag {
  explicit RaisedFlag(bool& flag) : flag(flag) { flag = true; }
  ~RaisedFlag() { flag = false; }

  bool& flag;
};

}  // namespace

void VirtualCameraShake::OnCreate() { noise = object().Get<CameraNoise>(); }

void VirtualCameraShake::ShakeCamera(float intensity, float time) {
  noise->amplitudeGain = intensity;
  shakeTimer = time;
}

void VirtualCameraShake::OnFrame() {
  if (shakeTimer <= 0) return;
  shakeTimer -= dt();
  // The noise is reset only on the frame in which the timer runs out, and is left alone
  // afterwards.
  if (shakeTimer <= 0) noise->amplitudeGain = 0;
}

Sequence CameraShake::shakeCamera() {
  if (!NoiseStage || shaking) co_return;
  const World& world = NoiseStage->world();
  // Lives in the coroutine's frame, so the flag stays up across both waits.
  const RaisedFlag running(shaking);
  setIntenisty(kKnock);
  co_await Seconds(kKnockSeconds);
  Sequence fade = LerpingUtil::Lerp(world, setIntenisty, kFadeSpeed, kKnock, 0);
  co_await fade;
}

void CameraShake::setIntenisty(float intensity) {
  if (NoiseStage) NoiseStage->amplitudeGain = intensity;
}

}  // namespace lf
