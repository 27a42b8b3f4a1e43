/*
 * Plays timed blends along a curve and applies them to a scale, position, rotation or material
 * colour. A start method checks whether a run may begin, then a sequence samples the curve once a
 * frame and passes the result to the subclass's `Write`. The offset kinds first shift both ends by
 * the target's initial pose, and can wait, repeat and reverse.
 */
#include "frame/gradual.h"

#include <utility>

#include "engine/render/mesh_renderer.h"

namespace lf::Util {
namespace {

constexpr float kSameVector = 1e-5f;

}  // namespace

Sequence Gradual::Run() {
  inProgres = true;
  for (float time = 0; time < lengthInSeconds; time += dt()) {
    Write(_curve.Evaluate(time / lengthInSeconds));
    co_await NextFrame();
  }
  // The loop stops short of the full length, so this write lands on the curve's end value whatever
  // the frame times were. A length of 0 skips the loop and its division, and leaves only this
  // write.
  Write(_curve.Evaluate(1));
  inProgres = false;
}

void Gradual::OnDisable() {
  // The run ends with its object, and must not stand in the way of the next.
  if (!object().Active()) inProgres = false;
}

void GradualVector::OnCreate() {
  if (!target) target = object();
}

bool GradualVector::MayStart(bool ignoreIfInProggres, bool onlyScaleIfScaleEqualsMin) const {
  if (!object().Active() || (ignoreIfInProggres && InProgress())) return false;
  return !onlyScaleIfScaleEqualsMin || Distance(Current(), minScale) < kSameVector;
}

void GradualScale::StartScalling(bool ignoreIfInProggres, bool onlyScaleIfScaleEqualsMin) {
  if (MayStart(ignoreIfInProggres, onlyScaleIfScaleEqualsMin)) StartSequence(Run());
}

void GradualScale::Write(float blend) { target->SetLocalScale(At(blend)); }

Vec3 GradualScale::Current() const { return object().LocalScale(); }

void GradualOffset::OnCreate() {
  // The base goes first because it fills in an empty `target`, which `Origin` reads.
  GradualVector::OnCreate();
  minScale += Origin();
  maxScale += Origin();
}

void GradualOffset::OnStart() {
  if (playAutomatically) StartScalling(false, false, startDelay);
}

void GradualOffset::StartScalling(bool ignoreIfInProggres, bool onlyScaleIfScaleEqualsMin,
                                  float delayOnStart) {
  if (MayStart(ignoreIfInProggres, onlyScaleIfScaleEqualsMin)) StartSequence(RunAfter(delayOnStart));
}

Sequence GradualOffset::RunAfter(float delay) {
  co_await Seconds(delay);
  co_await Run();
  if (!loop) co_return;
  // Swapped ends play the same curve backwards: a blend from 0 to 5 becomes one from 5 to 0.
  if (invertOnLoop) std::swap(minScale, maxScale);
  // Each round is a new sequence without the delay. It passes through `MayStart` again, so an
  // inactive object ends the loop.
  StartScalling(false, false, 0);
}

void GradualMove::Write(float blend) { target->SetLocalPosition(At(blend)); }

Vec3 GradualMove::Current() const { return target->LocalPosition(); }

Vec3 GradualMove::Origin() const { return target->Position(); }

void GradualRotate::Write(float blend) { target->SetLocalRotation(FromEuler(At(blend))); }

Vec3 GradualRotate::Current() const { return ToEuler(target->LocalRotation()); }

Vec3 GradualRotate::Origin() const { return ToEuler(target->Rotation()); }

void GradualColorLerp::StartLerpingColor(bool ignoreIfInProggres) {
  if (!ignoreIfInProggres || !InProgress()) StartSequence(Run());
}

void GradualColorLerp::UpdateMinColor() {
  for (TargetMaterialAndRenderer& entry : _targetMaterialAndRenderers) {
    entry.targetMaterial = entry.targetMeshRenderer->OwnMaterial(entry.targetMaterialIndex);
    entry.minColor = entry.targetMaterial->GetColor(kBaseColor);
  }
}

void GradualColorLerp::Write(float blend) {
  for (const TargetMaterialAndRenderer& entry : _targetMaterialAndRenderers) {
    // Clamped, unlike the vector blends: a curve value of 1.2 gives plain `maxColor`.
    entry.targetMaterial->SetColor(kBaseColor, Lerp(entry.minColor, maxColor, Clamp01(blend)));
  }
}

}  // namespace lf::Util
