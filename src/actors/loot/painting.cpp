/*
 * Lets the player claim a painting by standing near it while a helper is free, and then asks the
 * companions manager for a helper. If it is lost instead, PopUp throws it into the air and
 * ShrinkAway destroys it.
 */
#include "actors/loot/painting.h"

#include "actors/crew/companions_manager.h"
#include "engine/physics/rigid_body.h"
#include "frame/settings.h"

namespace lf {
namespace {

constexpr float kPickUpSeconds = 1.2f;
constexpr float kTagDistance = 9;
constexpr float kPopForce = 500;
constexpr float kPopSpin = 7;
constexpr float kShrinkRate = 0.5f;

}  // namespace

void Painting::OnCreate() {
  if (texture && mat) mat->OwnMaterial()->SetTexture(kBaseMap, texture);
}

void Painting::OnStart() {
  // Has to come before the base OnStart, which copies carryTime into the slider's maximum.
  carryTime = kPickUpSeconds;
  Valuable::OnStart();
  UnlockOnRevive();
  cManager = CompanionsManager::In(world());
}

void Painting::OnFrame() {
  if (!player || picked) return;
  const bool helperFree = cManager->AnyFreeHelper();
  ShowTag(helperFree && PlayerDistance() < kTagDistance);
  if (!StepTimer(helperFree, allDirections || PlayerInFront())) return;

  uiElements->SetActive(false);
  if (behind) behind->SetParent(nullptr);
  VibrationsController::VibrateMedium(world());
  cManager->FindClosest(object());
}

void Painting::PopUp() {
  // A second call returns here, so the loss is counted once and one shrinking sequence runs.
  if (std::exchange(dead, true)) return;
  cManager->CountDeadValuable();
  auto& rb = object().Get<RigidBody>();
  rb.useGravity = true;
  rb.SetKinematic(false);
  rb.AddForce(kUp * kPopForce);
  rb.AddTorqueImpulse(kPopSpin * Vec3{random().Range(-1, 1), 0, random().Range(-1, 1)});
  StartSequence(ShrinkAway());
}

Sequence Painting::ShrinkAway() {
  const Vec3 startScale = object().LocalScale();
  float scaleFactor = 1;
  while (scaleFactor > 0) {
    object().SetLocalScale(startScale * scaleFactor);
    co_await NextFrame();
    // At 0.5 per second the painting vanishes after about 2 s.
    scaleFactor -= kShrinkRate * dt();
  }
  object().Destroy();
}

}  // namespace lf
