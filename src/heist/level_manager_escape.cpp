// Counting what is stolen, the final battle, and the end of a heist by escape.
#include <algorithm>

#include "actors/crew/companion_movement.h"
#include "actors/crew/companions_manager.h"
#include "actors/enemies/enemy_spawner.h"
#include "actors/player/player_controller.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "frame/global_events.h"
#include "frame/parameters.h"
#include "frame/progress.h"
#include "frame/scene_id.h"
#include "frame/sound_controller.h"
#include "frame/video_offer.h"
#include "heist/game_over_screen.h"
#include "heist/level_manager.h"
#include "platform/log.h"

namespace lf {
namespace {

using parameters::kShow;

// Time for the crew to leave and the confetti to play before the fade, on a completed map only.
constexpr float kCelebrationSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
// The first map is played only once.
constexpr int kMapAfterTheLast = 1;

constexpr float kIconShrinkPerPlace = 0.1f;
// Nine places from the player an icon is a tenth of its size. Farther out it would vanish and then turn
// inside out, so it stays at that size.
constexpr float kSmallestIcon = kIconShrinkPerPlace;
// Multiplied as a tint this would darken a lost helper's icon; living helpers keep the prefab's
// own colour.
constexpr Color kLostHelperTint{0.5f, 0.5f, 0.5f, 1};
// Each helper's icon overlaps the next one out, and the player's overlaps them all.
constexpr int kOuterHelperOrder = 2;
// Keeps the player on top. The right side has at most one helper more than the left, so its
// highest order is left + 3, below the player's left + 5.
constexpr int kPlayerOrderPastLeftSide = 5;

}  // namespace

// Each delivery lands in one of three cases. If some valuables were destroyed and the rest are now
// in, the alarm sounds and there is no final battle: with 5 on the map and 1 destroyed, the 4th
// delivery gives 1 + 4 >= 5. If all were delivered, the tutorial opens its escape and a heist
// starts the final battle. Otherwise only the shown count changes.
void LevelManager::StoleImage() {
  if (settled) return;
  ++imagesStolen;
  if (destroyedPaintings > 0 && destroyedPaintings + imagesStolen >= paintingCount) return EnterAlarm();

  if (imagesStolen >= paintingCount) {
    if (InTutorial()) {
      FinishTutorial();
      OpenTutorialEscape();
      GoToTutorialStep(EscapeStep);
    } else {
      StartFinalBattle();
    }
    stolenAll = true;
    imagesStolen = paintingCount;
  }
  ShowStolenCount();
}

void LevelManager::StartFinalBattle() {
  // Sets the timer to 0, which makes OnFrame return before its own alarm check. Without that the
  // clock could still run out during the battle and call EnterAlarm.
  StopClockAndSoundAlarm();
  locked->SetBool(kShow, false);
  finalEnemiesBarAnim->SetBool(kShow, true);
  // Makes WavesOver true, so a running countdown or spawn loop stops at its next check and EndWave
  // does nothing more.
  finalBattle = true;
  for (const Ref<Object>& helper : cManager->LivingHelpers()) helper->Get<CompanionMovement>().GetThemTight();
  enemySpawner->SpawnFinalEnemies();
}

// With a finalEnemyCount of 8, the 7th kill only moves the bar and the 8th calls Escape. If the
// player lies dead at that moment, escaped is already set and Escape returns at once; Revive then
// makes the call again.
void LevelManager::FinalEnemyKilled() {
  finalEnemiesBar->value = static_cast<float>(++finalEnemyKilled);
  if (finalEnemyKilled < finalEnemyCount) return;
  finalEnemiesBarAnim->SetBool(kShow, false);
  progressBarAnim->SetBool(kShow, true);
  Escape();
}

// Shares the escaped flag with FailLevel, so whichever comes first decides how the heist ends and
// a second call does nothing. The results are stored before EscapeIE starts, so they don't depend
// on its waits or the advertisement.
void LevelManager::Escape() {
  if (std::exchange(escaped, true)) return;
  settled = true;
  if (InTutorial()) {
    PayTutorialReward();
  } else {
    PayMoney(saves(), cManager->moneyExported);
    if (imagesStolen >= paintingCount) {
      CompleteMap();
    } else {
      RaiseDifficulty();
    }
    SaveSurvivors();
    UnlockShop(prefs(), keys::kGunUpgrade);
  }
  // Must follow CompleteMap, which sets levelCompleted. Leaving with valuables still on the map is
  // reported as Alarm.
  ReportFinish(levelCompleted || InTutorial() ? GameEndReasonType::LevelCleared : GameEndReasonType::Alarm);
  StartSequence(EscapeIE(levelCompleted));
}

void LevelManager::CompleteMap() {
  levelCompleted = true;
  canExport = playerController->canMove = false;
  mapIconImage->sprite = mapIcons.at(static_cast<size_t>(mapIndex));
  levelNameText->text =
      levelNames.at(static_cast<size_t>(mapIndex)).name + " HEIST<color=green>\nCOMPLETED </color>";
  ShowHowManyDead();
  PlaySound(SoundType::Bye);

  SoftReset();
  // The stored map wraps while kMapFake keeps its own count. If kMapCount were 5, finishing index
  // 4 would fail 4 + 1 < 5 and lead to map 1, while index 2 leads to 3.
  prefs().Set(keys::kMap, mapIndex + 1 < kMapCount ? mapIndex + 1 : kMapAfterTheLast);
  prefs().Set(keys::kMapFake, keys::OneMore(keys::kMapFake, fakeMap));
  prefs().Set(keys::kAttempt, 0);
  prefs().Set(keys::kStartZoneData, "");
  saves().Set(keys::kStartingMoney, cManager->moneyExported);
  // Reports the member, which still holds this heist's value although the stored key was set to 0
  // above.
  world().Service<Publisher>().CustomEvent(fmt::format("ZoneComplete_{}", fakeMap), {{"Attempts", attempt}});
}

// The alarm delay is lost with each map. Damage and fire rate stay, and only their prices start over.
void LevelManager::SoftReset() {
  prefs().Set(keys::kPaintings, "");
  // Stays 0, because Escape calls RaiseDifficulty only when the map was not completed.
  prefs().Set(keys::kLevel, 0);
  for (const IntKey& level : {keys::kAlarm, keys::kAlarmFake, keys::kFireRate, keys::kDamage})
    prefs().Set(level, 1);
}

// Moves one level up, or drops back a little from the last one. With 10 levels, index 8 becomes 9,
// and index 9 becomes 10 - 1 - 1 = 8 when the draw is 1.
void LevelManager::RaiseDifficulty() {
  const int steps = static_cast<int>(levels.size());
  prefs().Set(keys::kLevel, levelIndex + 1 < steps ? levelIndex + 1 : steps - 1 - random().Int(1, 2));
}

// Stores at least 1, even when the whole crew was lost. Fail uses it too, so a death keeps the
// survivors in the same way.
void LevelManager::SaveSurvivors() {
  const int survivors = std::max(static_cast<int>(cManager->LivingHelpers().size()), 1);
  prefs().Set(keys::kHelpers, survivors);
  prefs().Set(keys::kHelpersFake, survivors);
}

// The player stands in the middle of the row. Helpers shrink toward its ends, where the lost ones are.
void LevelManager::ShowHowManyDead() {
  const int alive = static_cast<int>(cManager->LivingHelpers().size());
  const int dead = startHelperAmount - alive;
  LogInfo("Helper count: {}", alive);
  LogInfo("Dead: {}", dead);

  const auto addHelper = [this](int placesFromPlayer, int sortingOrder, bool lost) {
    Object& icon = world().Instantiate(helperUIElement, *deadUIHolder);
    icon.Get<Canvas>().sortingOrder = sortingOrder;
    const float scale = 1 - kIconShrinkPerPlace * static_cast<float>(placesFromPlayer);
    icon.Child(0).SetLocalScale(Vec3(std::max(scale, kSmallestIcon)));
    if (lost) icon.Child(0).Get<Image>().color = kLostHelperTint;
  };
  // With 5 helpers at the start and 3 alive, left is 2, right is 3 and one loss falls on each
  // side. The left side gets orders 2 and 3 with its first icon grey, the player gets 7, and the
  // right side gets 5, 4 and 3 with its last icon grey.
  const int left = startHelperAmount / 2;
  const int right = startHelperAmount - left;
  const int deadLeft = dead / 2;
  for (int i = 0; i < left; ++i) addHelper(left - 1 - i, kOuterHelperOrder + i, i < deadLeft);
  world().Instantiate(playerUIElement, *deadUIHolder).Get<Canvas>().sortingOrder =
      left + kPlayerOrderPastLeftSide;
  for (int i = 0; i < right; ++i) addHelper(i, kOuterHelperOrder + right - i, i >= right - (dead - deadLeft));
  helpersLeftText->text = fmt::format("{} 帮手幸存", alive);
}

// A completed map celebrates here and leaves its interstitial to LeaveForHideout. Other escapes
// ask for theirs before the fade, so no escape asks for two.
Sequence LevelManager::EscapeIE(bool newZoneShow) {
  GlobalEvents::onGameEnd.Raise();
  if (newZoneShow) {
    cManager->MakeThemLeave();
    confetti->Play();
    co_await Seconds(kCelebrationSeconds);
  } else {
    co_await Interstitial("LevelWin");
  }
  fade->Play("FadeOut");
  co_await Seconds(kFadeSeconds);
  if (InTutorial()) {
    scenes().Load(SceneId::Hideout);
  } else {
    (newZoneShow ? *newZone : gameOverScreen->object()).SetActive(true);
  }
}

// The first map shows none.
Sequence LevelManager::Interstitial(std::string_view placement) {
  if (fakeMap > 0) co_await PlayInterstitial(*this, placement);
}

void LevelManager::GoBackToHideout() {
  if (std::exchange(leaving, true)) return;
  // Has to come before the new sequence starts, or it would stop that one as well.
  StopAllSequences();
  StartSequence(LeaveForHideout());
}

Sequence LevelManager::LeaveForHideout() {
  if (levelCompleted) co_await Interstitial("LevelComplete");
  scenes().Load(SceneId::Hideout);
}

}  // namespace lf
