// The steps of the first-run tutorial, and the lighter guide on the first map.
#include <algorithm>

#include "frame/global_events.h"
#include "frame/parameters.h"
#include "frame/progress.h"
#include "heist/level_manager.h"
#include "heist/map_layout.h"

namespace lf {
namespace {

using parameters::kShow;

constexpr int kValuables = 3;
constexpr float kSecondsBeforeEscape = 0.8f;
// Each painting grabbed opens one barrier.
constexpr int kGuideSteps = static_cast<int>(MapLayout::kGuideBarriers.size());

}  // namespace

// Sets the values that the tutorial uses in place of a map's. StoleImage compares its count with
// these 3 valuables, and DeadEnemy is registered only here, so kills don't advance any step in a
// normal heist.
void LevelManager::StartTutorial() {
  paintingCount = kValuables;
  zone.DPS = 1;
  GlobalEvents::removeEnemy.Listen(*this, &LevelManager::DeadEnemy);
  tutorialScreen->SetActive(true);
  TutorialPanels();
}

// Shows the panel whose position equals the step and hides the others; a step past the end of the
// list hides them all. The enemies are put away in the first step and come back in
// StolePaintingTutorial.
void LevelManager::TutorialPanels() {
  if (tutorialIndex == MoveStep) {
    for (const Ref<Object>& enemy : tutorialEnemies) enemy->SetActive(false);
  }
  for (size_t i = 0; i < tutorialPanels.size(); ++i)
    tutorialPanels[i]->SetActive(static_cast<int>(i) == tutorialIndex);
}

void LevelManager::GoToTutorialStep(int step) {
  tutorialIndex = step;
  TutorialPanels();
}

void LevelManager::PointOnlyAt(std::initializer_list<TutorialHand> shown) {
  for (const Ref<Animator>& hand : hands) hand->SetBool(kShow, false);
  for (const TutorialHand hand : shown) hands.at(hand)->SetBool(kShow, true);
}

// Acts only in the first step, so later calls change nothing.
void LevelManager::CompleteMovementTutorial() {
  if (tutorialIndex != MoveStep) return;
  PointOnlyAt({FirstPaintingHand});
  GoToTutorialStep(GrabStep);
}

// The first grab moves on to delivering. During the last steal only the hand moves to the export
// zone and the step stays.
void LevelManager::PickedPaintingTutorial() {
  if (lastSteal || tutorialIndex == GrabStep) PointOnlyAt({ExportHand});
  if (tutorialIndex == GrabStep) GoToTutorialStep(DeliverStep);
}

// Two deliveries matter: the one in DeliverStep opens the barrier and brings the enemies, and the
// one after lastSteal ends the tutorial. Deliveries in other steps change nothing here.
void LevelManager::StolePaintingTutorial() {
  if (lastSteal) {
    PointOnlyAt({});
    FinishTutorial();
    GoToTutorialStep(EscapeStep);
    StartSequence(LateTutorialEscape());
  } else if (tutorialIndex == DeliverStep) {
    tutorialBarrier->SetActive(false);
    for (const Ref<Object>& enemy : tutorialEnemies) enemy->SetActive(true);
    PointOnlyAt({EnemiesHand});
    GoToTutorialStep(FightStep);
  }
}

// Counts each removal, whatever the step. With the target of 4, the third returns early and the
// fourth moves on if the fight step is active.
void LevelManager::DeadEnemy(Object& /*enemy*/) {
  if (++tutorialEnemyDead < tutorialTargetEnemyDead || tutorialIndex != FightStep) return;
  PointOnlyAt({});
  // The first two hand values also index tutorialPaintings, so both lists must keep that order. A
  // painting whose reference is empty gets no hand.
  for (const TutorialHand hand : {FirstPaintingHand, SecondPaintingHand}) {
    if (tutorialPaintings.at(hand)) hands.at(hand)->SetBool(kShow, true);
  }
  lastSteal = true;
  GoToTutorialStep(LastStealStep);
}

// All in one frame: whoever quits before the escape still finds the shop open and the money there.
void LevelManager::FinishTutorial() {
  lightAnim->Play("Alarm");
  // Changes the stored value only. The member tutorial stays 0, so InTutorial still holds and
  // Escape takes its tutorial branch.
  prefs().Set(keys::kTutorial, 1);
  prefs().Set(keys::kCompanionsUpgrade, static_cast<int>(ShopUnlockState::Unlocked));
  PayTutorialReward();
}

// Sets the money instead of adding to it, so the second call, from Escape, leaves the same amount.
void LevelManager::PayTutorialReward() { saves().Set(keys::kMoney, kTutorialReward); }

void LevelManager::OpenTutorialEscape() {
  GlobalEvents::lockPaintings.Raise();
  // With success set, WavesOver is true and EndWave ignores any further call.
  success = canExport = true;
}

Sequence LevelManager::LateTutorialEscape() {
  co_await Seconds(kSecondsBeforeEscape);
  OpenTutorialEscape();
}

Sequence LevelManager::TutorialEnemyWave() { return SpawnWave(false); }

void LevelManager::SetUpGuide(Object& guides) {
  secondTutorial = true;
  for (const int child : MapLayout::kGuideArrows)
    secondTutorialArrows.emplace_back(guides.Child(child).Get<Animator>());
  for (const int child : MapLayout::kGuideBarriers) secondTutorialBarrier.emplace_back(guides.Child(child));
  secondTutorialArrows[0]->SetBool(kShow, true);
  for (const Ref<Object>& barrier : secondTutorialBarrier) barrier->SetActive(true);
}

// The first arrow points at the first barrier, the others at the second.
void LevelManager::CountSecondTutorial() {
  // The first grab has step 0: it opens barrier 0 and lights every arrow but the first. The second
  // has step 1: it opens barrier 1 and turns all arrows off. Later grabs return early.
  const int step = secondTutorialIndex++;
  if (step >= kGuideSteps) return;
  secondTutorialBarrier[static_cast<size_t>(step)]->SetActive(false);
  for (size_t i = 0; i < secondTutorialArrows.size(); ++i)
    secondTutorialArrows[i]->SetBool(kShow, step == 0 && i > 0);
}

// Ends after the last barrier, or earlier when the alarm sounds in OnFrame, which clears
// secondTutorial.
bool LevelManager::GuideHoldsDeliveries() const {
  return secondTutorial && secondTutorialIndex < kGuideSteps;
}

}  // namespace lf
