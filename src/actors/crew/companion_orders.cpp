// A helper's orders: fetching a painting or joining a statue, and taking the load to the truck.
#include "actors/crew/companion_movement.h"
#include "actors/crew/companions_manager.h"
#include "actors/loot/painting.h"
#include "actors/loot/statue.h"
#include "frame/settings.h"
#include "frame/sound_controller.h"
#include "heist/level_manager.h"

namespace lf {
namespace {

constexpr float kAtGrabPoint = 0.01f;
constexpr float kAtTruck = 1;
constexpr float kGrabTurnSeconds = 0.15f;
constexpr float kFacingStatueDegrees = 0.05f;
constexpr float kFacingPaintingDegrees = 0.1f;
constexpr float kCarryingHandWeight = 0.8f;
constexpr float kCarryingTiltDegrees = 10;
constexpr float kStatueBlendScale = 2;

// Draws the painting to arm's length, on the side that it was grabbed from, and tilts it.
void TakeInHand(Painting& painting, Vec3 carrier) {
  // Only one axis is handled, and x wins if both are set. With a side of (1, 0, 0), an offset of
  // 0.5 and the carrier at x = 3, the painting moves to x = 2.5 and keeps its y and z.
  const Vec3 side = painting.companionsPos;
  Vec3 position = painting.object().Position();
  Vec3 euler = ToEuler(painting.object().Rotation());
  if (side.x != 0) {
    euler.z = -kCarryingTiltDegrees;
    position.x = carrier.x - glm::sign(side.x) * painting.companionOffset;
  } else if (side.z != 0) {
    euler.x = -glm::sign(side.z) * kCarryingTiltDegrees;
    position.z = carrier.z - glm::sign(side.z) * painting.companionOffset;
  }
  painting.object().SetPosition(position);
  painting.object().SetRotation(FromEuler(euler));
}

}  // namespace

void CompanionMovement::FetchPainting(Object& target) {
  painting = target;
  paintingScript = target.Get<Painting>();
  pickPainting = true;
}

void CompanionMovement::JoinStatue(Object& statue, Object& slot, int slotIndex) {
  // The slot takes the painting's place as the thing to walk to, so Fetch serves both orders. The
  // painting script is not set here, which is why Fetch must not read it for a statue.
  painting = slot;
  statuePos = statue;
  statueHandPosIndex = static_cast<size_t>(slotIndex);
  pickPainting = goToStatue = true;
  // Without its arrow, a helper killed before its next step would leave the slot empty for good.
  ShowOrder();
}

void CompanionMovement::ShowOrder() {
  // Fetch and Deliver call this every frame, and the active arrow keeps the order sound from being
  // repeated.
  if (arrow->ActiveSelf()) return;
  arrow->SetActive(true);
  GiveOrder();
}

void CompanionMovement::GiveOrder() {
  GlobalRef::soundController->PlaySoundEffect(SoundType::GiveOrder, false, false, false, randomPitch);
}

void CompanionMovement::Fetch() {
  ShowOrder();
  const Vec3 grabPoint = painting->Position() + (goToStatue ? Vec3(0) : paintingScript->companionsPos);
  agent->SetDestination(grabPoint);
  // Stays set once the spot is reached, and hands the turning over to TurnToGrab until the grab is
  // done.
  if (HorizontalDistance(grabPoint, object().Position()) < kAtGrabPoint) rotateToPainting = true;
  // Cleared before Walk turns and animates the model, so the helper looks where it goes and uses
  // the run blend on its way.
  aiming = false;
}

void CompanionMovement::Deliver() {
  ShowOrder();
  const Vec3 truck = cManager->exportPos->Position();
  agent->SetDestination(truck);
  if (Distance(truck, object().Position()) <= kAtTruck) ResetExport(false);
}

void CompanionMovement::TurnToGrab() {
  const Vec3 toTarget = Flat((goToStatue ? statuePos : painting)->Position() - object().Position());
  turn.Toward(*modelHolder, LookRotation(toTarget), kGrabTurnSeconds);
  const float tolerance = goToStatue ? kFacingStatueDegrees : kFacingPaintingDegrees;
  // The model turns a little each frame, and the grab waits until it faces the target within the
  // tolerance. Clearing both flags afterwards makes the grab happen once.
  if (AngleBetween(toTarget, modelHolder->Forward()) >= tolerance) return;

  rotateToPainting = pickPainting = false;
  weaponHolder->SetActive(false);
  if (goToStatue) {
    GrabStatue();
  } else {
    GrabPainting();
  }
}

void CompanionMovement::GrabPainting() {
  // The painting needs at least two hand placements, left before right, as the checked access
  // throws otherwise.
  PlaceHands(paintingScript->handPlacements.at(0), paintingScript->handPlacements.at(1), kCarryingHandWeight);
  // As a child of the model, the painting follows the carrier from here on without further
  // updates.
  painting->SetParent(modelHolder.Get());
  TakeInHand(*paintingScript, object().Position());
  carryingPainting = true;
  if (levelManager && levelManager->secondTutorial) levelManager->CountSecondTutorial();
  if (levelManager && levelManager->InTutorial()) levelManager->PickedPaintingTutorial();
}

void CompanionMovement::GrabStatue() {
  auto& statue = statuePos->Get<Statue>();
  // The list must already have an entry for this slot, since the checked access does not grow it.
  // The helper is entered before it is counted.
  statue.companions.at(statueHandPosIndex) = object();
  statue.CountCompanion();
  // The helper's own agent is switched off below, so its walk animation takes its velocity from
  // the statue's agent.
  statueAgent = statue.movement->agent;
  carryingStatue = true;
  agent->SetEnabled(false);
  for (const Ref<Collider>& collider : colliders) collider->SetEnabled(false);
  // With the arrow off, a helper that is killed while the statue waits falls at once. The arrow
  // returns when the export begins, and a carrier killed after that keeps going until the truck.
  arrow->SetActive(false);
}

void CompanionMovement::UpdateHoldingStatue() {
  if (exporting) ShowOrder();
  blend.Strafe(statueAgent->Velocity(), modelHolder->Forward(), StrafeBlend::kRate * dt());
  blend.Apply(*anim, kStatueBlendScale, kStatueBlendScale);
}

void CompanionMovement::PlaceHands(Ref<Object> left, Ref<Object> right, float weight) {
  ik->leftHand.target = left;
  ik->rightHand.target = right;
  ik->leftHand.positionWeight = ik->rightHand.positionWeight = weight;
}

void CompanionMovement::SetHands() {
  const ObjectList& grips = statuePos->Get<Statue>().handPlacements;
  // Each slot owns two neighbouring grips, the right hand's first. Slot 0 uses grip 1 for the left
  // hand and 0 for the right, and slot 2 uses 5 and 4.
  PlaceHands(grips.at(2 * statueHandPosIndex + 1), grips.at(2 * statueHandPosIndex), kCarryingHandWeight);
}

void CompanionMovement::SetStatueExport() { statuePos->Get<Statue>().ExportStatue(); }

void CompanionMovement::ResetExport(bool isStatue) {
  // Taken out of the member first, so that a later fall finds no painting to pop up.
  const Ref<Painting> delivered = std::exchange(paintingScript, nullptr);
  // The statue flag is left out here because it is still needed below to tell whether the agent
  // and colliders were switched off.
  goToStatue = exporting = pickPainting = rotateToPainting = carryingPainting = false;
  PlaceHands(leftArm, rightArm, 1);
  weaponHolder->SetActive(true);
  cManager->AddCompanion(object());
  if (std::exchange(carryingStatue, false)) {
    agent->SetEnabled(true);
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(true);
  }
  agent->speed = startSpeed;

  if (delivered) {
    // The worth and the name are read from the painting, so the payment has to come before it is
    // destroyed.
    cManager->ExportMoney(delivered->worth, delivered->object().name);
    VibrationsController::VibrateMedium(world());
    PlayVariedSound(SoundType::Loot);
    delivered->object().Destroy();
  }
  cManager->depositedImage = true;
  // Without a level manager the payment above still stands, and only the level's own counting is
  // skipped.
  if (!levelManager) return;
  if (levelManager->InTutorial()) levelManager->StolePaintingTutorial();
  if (!isStatue) levelManager->StoleImage();
}

}  // namespace lf
