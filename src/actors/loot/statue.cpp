/*
 * Handles a statue from the pick-up timer to the payment. Once the timer completes, Statue asks
 * for enough helpers, and when enough have joined it brings the mover to life over three frames.
 * StatueMovement then follows the player until ExportStatue turns it towards the truck, while
 * Statue pins the carriers to their slots every frame. On arrival the mover calls back
 * FreeCompanions, which releases the carriers and pays.
 */
#include "actors/loot/statue.h"

#include <algorithm>

#include "actors/crew/companion_movement.h"
#include "actors/crew/companions_manager.h"
#include "frame/parameters.h"
#include "frame/settings.h"
#include "frame/sound_controller.h"
#include "frame/tags.h"
#include "heist/level_manager.h"

namespace lf {
namespace {

constexpr float kPickUpSeconds = 2;
constexpr float kPickUpRadius = 3.5f;
constexpr float kTagDistance = 9;
constexpr float kShakeDistance = 4;
constexpr float kSpeed = 7;
constexpr float kAtTruck = 1;

// Lifting takes three frames: the ground under it has to be free before its agent can stand there.
constexpr int kFrameToClearGround = 1;
constexpr int kFrameToMove = 2;
constexpr int kFrameToPlaceHands = 3;

}  // namespace

void StatueMovement::OnStart() {
  cManager = CompanionsManager::In(world());
  player = world().GetByTag(tags::kPlayer);
  agent->speed = kSpeed;
  StartSequence(formation.ChangeOffset(random()));
}

void StatueMovement::OnFrame() {
  if (!move) return;
  // Checked a frame after the flag is set, so the carriers are released before the statue is
  // destroyed.
  if (dead) return object().Destroy();
  if (!exporting) return agent->SetDestination(player->Position() + formation.place);

  const Vec3 truck = cManager->exportPos->Position();
  agent->SetDestination(truck);
  if (HorizontalDistance(object().Position(), truck) >= kAtTruck) return;
  statueScript->FreeCompanions();
  // The statue's own flag stops JoinEnemies from pulling the freed carriers back to their slots.
  statueScript->dead = dead = true;
}

void Statue::OnStart() {
  carryTime = kPickUpSeconds;
  dist = kPickUpRadius;
  Valuable::OnStart();
  UnlockOnRevive();
  // One entry per slot, so an index here matches the same index in companionPositions.
  companions.resize(static_cast<size_t>(carryAmount));
  cManager = CompanionsManager::In(world());
}

void Statue::OnFrame() {
  // Runs before the picked test, because a statue being carried has already been picked and would
  // return there.
  if (Filled()) Carry();
  if (picked) return;

  const int freeHelpers = cManager->FreeHelperCount();
  const bool showTag = canBePicked && freeHelpers > 0 && PlayerDistance() < kTagDistance;
  ShowTag(showTag);
  // Shakes when the player is close and some helpers are free, but too few: with carryAmount 3 and
  // 2 free, it shakes.
  uiAnim->SetBool(parameters::kShake,
                  showTag && freeHelpers < carryAmount && PlayerDistance() < kShakeDistance);
  if (!StepTimer(freeHelpers >= carryAmount)) return;

  uiElements->SetActive(false);
  VibrationsController::VibrateMedium(world());
  cManager->FindClosestForStatue(companionPositions, carryAmount, object());
}

void Statue::Carry() {
  JoinEnemies();
  ++framesFilled;
  if (framesFilled == kFrameToClearGround) movement->obstacle->SetEnabled(false);
  if (framesFilled == kFrameToMove) {
    movement->agent->SetEnabled(true);
    movement->move = true;
  }
  if (framesFilled == kFrameToPlaceHands) SetCompanionHands();
}

void Statue::JoinEnemies() {
  if (dead) return;
  for (size_t i = 0; i < companions.size(); ++i) {
    if (!companions[i]) continue;
    // Takes the slot's place on the ground but keeps the carrier's own height.
    companions[i]->SetPosition(Flat(companionPositions.at(i)->Position()) +
                               kUp * companions[i]->Position().y);
  }
}

void Statue::SetCompanionHands() {
  for (const Ref<Object>& carrier : companions) {
    if (carrier) carrier->Get<CompanionMovement>().SetHands();
  }
}

void Statue::ExportStatue() {
  if (exported || !Filled()) return;
  exported = movement->exporting = true;
  for (const Ref<Object>& carrier : companions) {
    if (carrier) carrier->Get<CompanionMovement>().exporting = true;
  }
}

void Statue::RemoveCompanion(Object& c) {
  // With two carriers, the first death changes only the slot, while the second counts the statue
  // as lost and marks both components dead.
  if (++deadCompanions == carryAmount) {
    cManager->CountDeadValuable();
    movement->dead = dead = true;
  }
  // The slot is emptied rather than erased, since erasing would shift the later carriers to the
  // wrong slots.
  std::replace(companions.begin(), companions.end(), Ref(c), Ref<Object>());
}

void Statue::FreeCompanions() {
  if (std::exchange(freed, true)) return;
  for (const Ref<Object>& carrier : companions) {
    if (carrier) carrier->Get<CompanionMovement>().ResetExport(true);
  }
  cManager->ExportMoney(worth, name);
  LevelManager::In(world())->StoleImage();
  VibrationsController::VibrateMedium(world());
  PlayVariedSound(SoundType::Loot);
}

}  // namespace lf
