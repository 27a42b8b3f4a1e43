/*
 * Runs the zone where carried loot is handed over: while the player stands in it a timer fills,
 * and a full timer marks the carriers as exporting. The trigger callbacks set the stealing flag,
 * which OnFrame reads to fill or drain the timer. Deposited compares the free helpers with the
 * whole crew, and the escape button, the arrow and the signs all depend on it. The level manager
 * may be empty, so each use of it is guarded.
 */
#include "actors/loot/export.h"

#include <algorithm>

#include "actors/crew/companion_movement.h"
#include "actors/crew/companions_manager.h"
#include "frame/global_events.h"
#include "frame/keys.h"
#include "frame/parameters.h"
#include "frame/tags.h"
#include "heist/level_manager.h"

namespace lf {
namespace {

using parameters::kExporting;

constexpr float kSecondsSavedPerLevel = 0.1f;
constexpr float kShortestHandOver = 0.25f;
constexpr float kDrainRate = 2;
constexpr int kMapsWithArrowHint = 3;

}  // namespace

void Export::OnStart() {
  cManager = CompanionsManager::In(world());
  levelManager = LevelManager::In(world());
  GlobalEvents::lockPaintings.Listen(*this, &Export::Over);
  if (arrowAnim) arrowAnim->SetBool(parameters::kShow, false);
  fakeMap = prefs().Get(keys::kMapFake);
  // Level 1 saves nothing and level 6 saves 0.5 s, which turns 1.5 s into 1.0 s. The floor below
  // stops high levels from reaching zero, and the slider takes its maximum after both steps.
  timeToSteal -= kSecondsSavedPerLevel * static_cast<float>(prefs().Get(keys::kStealingSpeedFake) - 1);
  timeToSteal = std::max(timeToSteal, kShortestHandOver);
  stealSlider->value = 0;
  stealSlider->maxValue = timeToSteal;
}

std::vector<CompanionMovement*> Export::Helpers() const {
  std::vector<CompanionMovement*> helpers;
  for (const Ref<Object>& member : cManager->allCompanions) {
    if (member->tag == tags::kCompanion) helpers.push_back(&member->Get<CompanionMovement>());
  }
  return helpers;
}

bool Export::CheckExport() const {
  const auto helpers = Helpers();
  return std::any_of(helpers.begin(), helpers.end(), [](const CompanionMovement* helper) {
    return helper->Carrying() && !helper->exporting;
  });
}

bool Export::Deposited() const {
  return static_cast<int>(cManager->companions.size()) == cManager->HelperCount();
}

// Statue carriers are left out, so a statue that is already on its way goes on.
void Export::StopExport() {
  for (CompanionMovement* helper : Helpers()) {
    if (helper->carryingPainting) helper->exporting = false;
  }
}

bool Export::CrewMayLeave() const { return !levelManager || levelManager->canExport; }

bool Export::FinalBattle() const { return levelManager && levelManager->finalBattle; }

void Export::OnStay(Collider& other) {
  if (other.object().tag != tags::kPlayer) return;
  standingOnSteal = true;
  // Worked out again on every stay, so it turns false once each loaded carrier has been sent, and
  // the timer then drains even if the player has not moved.
  stealing = CheckExport();
  const bool reasonToLeave = over || cManager->HelperCount() == 0 || cManager->depositedImage;
  if (CrewMayLeave() && reasonToLeave && Deposited()) escapeBtn->SetBool(parameters::kShow, true);
}

void Export::OnLeave(Collider& other) {
  if (other.object().tag != tags::kPlayer) return;
  standingOnSteal = stealing = false;
  escapeBtn->SetBool(parameters::kShow, false);
}

void Export::OnFrame() {
  OfferEscape();
  if (arrowAnim && levelManager) {
    arrowAnim->SetBool(parameters::kShow, over && !Deposited() && fakeMap < kMapsWithArrowHint);
  }
  // While the guide holds deliveries the timer freezes, neither filling nor draining, and the
  // signs keep their state too.
  if (stealing && levelManager && levelManager->GuideHoldsDeliveries()) return;
  if (stealing) {
    FillTimer();
  } else {
    DrainTimer();
  }
  SwitchSigns();
}

void Export::OfferEscape() {
  const bool alone = cManager->HelperCount() == 0;
  const bool gameOver = levelManager && levelManager->gameOver;
  // Having no helpers, or a game over, passes this gate even when the level does not yet allow
  // leaving.
  if (!CrewMayLeave() && !alone && !gameOver) return;

  if (FinalBattle()) {
    escapeBtn->SetBool(parameters::kShow, false);
  } else if ((over || alone || cManager->depositedImage || gameOver) && Deposited()) {
    if (alone) companionsDead->SetActive(true);
    cManager->allOver = true;
    escapeBtn->SetBool(parameters::kShow, true);
  }
}

void Export::FillTimer() {
  stealTime += dt();
  const bool full = stealTime >= timeToSteal;
  anim->SetBool(kExporting, !full);
  if (full) {
    stealTime = 0;
    for (CompanionMovement* helper : Helpers()) {
      if (helper->carryingPainting) helper->exporting = true;
      // A carrier that is already exporting is skipped, so a statue under way is not sent again.
      if (helper->carryingStatue && !helper->exporting) helper->SetStatueExport();
    }
  }
  stealSlider->value = stealTime;
}

void Export::DrainTimer() {
  anim->SetBool(kExporting, false);
  // It empties at twice the filling speed: 1 s of standing is gone after 0.5 s.
  stealTime = std::max(stealTime - kDrainRate * dt(), 0.0f);
  stealSlider->value = stealTime;
}

void Export::SwitchSigns() {
  const bool fight = FinalBattle();
  const bool done =
      ((over || cManager->HelperCount() == 0) && Deposited()) || (levelManager && levelManager->stolenAll);
  if (!fight && !(CrewMayLeave() && done)) return;
  stealSign->SetActive(false);
  escapeSign->SetActive(!fight);
  if (fightSign) fightSign->SetActive(fight);
}

}  // namespace lf
