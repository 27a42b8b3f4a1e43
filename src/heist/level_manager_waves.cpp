// The waves of a heist, and its alarm clock.
#include "actors/crew/companions_manager.h"
#include "actors/enemies/enemy_spawner.h"
#include "actors/loot/statue.h"
#include "frame/alarm_clock.h"
#include "frame/global_events.h"
#include "frame/parameters.h"
#include "frame/progress.h"
#include "frame/sound_controller.h"
#include "heist/level_manager.h"
#include "publisher/publisher.h"

namespace lf {
namespace {

using parameters::kShow;

constexpr float kFirstIntroSeconds = 2;
constexpr float kSecondIntroSeconds = 0.5f;
constexpr float kBannerSeconds = 3;
constexpr float kSecondsAfterBanner = 0.5f;
constexpr int kCountdownSeconds = 10;
constexpr int kFirstMapCountdownSeconds = 13;
constexpr int kTicksPerSecond = 10;

template <class List>
bool Indexes(int index, const List& list) {
  return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

// Throws std::out_of_range for a bad index, so StartGame brings both indexes into range before
// using it.
const Wave& LevelManager::CurrentWave() const {
  return levels.at(static_cast<size_t>(levelIndex)).wave.at(static_cast<size_t>(waveIndex));
}

// Runs once for each wave; EndWave starts it again for the next. Wave 0 plays the opening timers,
// later ones show the completed banner, and both then count down and spawn.
Sequence LevelManager::StartGame() {
  if (InTutorial()) co_return;
  if (!Indexes(levelIndex, levels)) levelIndex = 0;
  if (!Indexes(waveIndex, levels[static_cast<size_t>(levelIndex)].wave)) waveIndex = 0;

  if (waveIndex == 0) {
    firstTimer->SetActive(true);
    co_await Seconds(kFirstIntroSeconds);
    firstTimer->SetActive(false);
    secondTimer->SetActive(true);
    co_await Seconds(kSecondIntroSeconds);
    helperGameObject->SetActive(true);
  }
  startCountdown = true;
  if (waveIndex != 0) {
    waveCompleted->SetBool(kShow, true);
    co_await Seconds(kBannerSeconds);
    waveCompleted->SetBool(kShow, false);
    co_await Seconds(kSecondsAfterBanner);
  }
  // The heist may have moved on to its alarm or final battle during the waits above.
  if (WavesOver()) co_return;

  // The totals must be ready before spawning, because SpawnWave compares spawnedOfWave with
  // enemies to find the last one. A group of 3 regular and 1 big enemy adds 4.
  spawnedOfWave = enemySpawner->enemiesKilled = enemySpawner->enemies = 0;
  for (const WaveData& group : CurrentWave().waveData) {
    enemySpawner->enemies += group.enemies.regularEnemies + group.enemies.bigEnemies;
  }
  co_await CountDownToWave();
  co_await SpawnWave(true);
}

bool LevelManager::WaveAborted() const { return escaped || timer <= 0 || WavesOver(); }

Sequence LevelManager::CountDownToWave() {
  const int seconds = fakeMap == 0 ? kFirstMapCountdownSeconds : kCountdownSeconds;
  waveTimeSlider->maxValue = static_cast<float>(seconds);
  time->text = std::to_string(seconds);
  waveIncoming->SetBool(kShow, true);
  // Counts in tenths so that the slider moves smoothly and an end of the heist is noticed within a
  // tick. 10 seconds make 100 ticks, from 10.0 down to 0.1.
  for (int ticks = seconds * kTicksPerSecond; ticks > 0 && !WaveAborted(); --ticks) {
    waveTimeSlider->value = static_cast<float>(ticks) / kTicksPerSecond;
    co_await Seconds(1.0f / kTicksPerSecond);
  }
  waveIncoming->SetBool(kShow, false);
}

Sequence LevelManager::SpawnWave(bool abortable) {
  // Taken before the first wait, so a later change of waveIndex can't switch the groups halfway.
  // The levels must not be resized while this runs, as the reference points into them.
  const std::vector<WaveData>& groups = CurrentWave().waveData;
  for (const WaveData& group : groups) {
    for (int i = 0; i < group.enemies.regularEnemies + group.enemies.bigEnemies; ++i) {
      if (abortable && WaveAborted()) co_return;
      // Regular enemies come first: with 3 regular and 1 big, i from 0 to 2 is regular and 3 is
      // big.
      if (i < group.enemies.regularEnemies) {
        enemySpawner->SpawnRegularEnemy();
      } else {
        enemySpawner->SpawnBigEnemy();
      }
      // Once all are out the wave may complete, and the next one take over, at any moment.
      if (abortable && ++spawnedOfWave == enemySpawner->enemies) co_return;
      co_await Seconds(kSpawnInterval);
    }
    if (&group == &groups.back() || (abortable && WaveAborted())) co_return;
    co_await Seconds(group.waitTime);
  }
}

void LevelManager::EndWave() {
  if (WavesOver() || settled) return;
  if (InTutorial()) {
    FinishTutorial();
    OpenTutorialEscape();
    GoToTutorialStep(tutorialIndex + 1);
    world().Service<Publisher>().GameInteractable();
    return;
  }
  const bool wasLast = !Indexes(waveIndex + 1, levels[static_cast<size_t>(levelIndex)].wave);
  // After the last wave the cycle resumes at 1, because 0 would replay the opening. With 4 waves,
  // index 3 goes to 1. A level with a single wave has no index 1, so StartGame turns it back into
  // 0.
  waveIndex = wasLast ? 1 : waveIndex + 1;
  StartSequence(StartGame());
}

void LevelManager::OnFrame() {
  if (InTutorial()) return;
  SetHelperCountText();
  // Stands before the timer check, since the player can also die after the alarm, when the timer
  // is already 0 and the rest of the frame is skipped.
  StepReviveOffer();
  if (timer <= 0 || settled) return;

  // The clock waits for the opening to finish and stands still while a revive is on offer.
  if (startCountdown && !reviveAdActive) timer -= dt();
  if (timer <= 0 || !CheckIfAllPickable()) {
    EnterAlarm();
    secondTutorial = false;
  }
  timerText->text = ClockText(timer);
}

// One valuable that can be carried is enough for true. A statue needing 5 helpers blocks a crew of
// 3 but not one of 5. Empty references are skipped, so a list holding nothing else still gives
// true, while an empty list gives false and OnFrame sounds the alarm.
bool LevelManager::CheckIfAllPickable() const {
  bool statueBlocked = false;
  for (const Ref<Object>& valuable : valuables) {
    if (!valuable) continue;
    const auto* statue = valuable->Find<Statue>();
    if (!statue || statue->carryAmount <= cManager->HelperCount()) return true;
    statueBlocked = true;
  }
  return !valuables.empty() && !statueBlocked;
}

// What the alarm and the final battle have in common.
void LevelManager::StopClockAndSoundAlarm() {
  // The 0 is also a signal: OnFrame stops counting and WaveAborted ends the running wave.
  timer = 0;
  timerText->text = "00:00";
  UnlockShop(prefs(), keys::kAlarmUpgrade);
  for (const auto& panel : {waveIncoming, waveCompleted, progressBarAnim}) panel->SetBool(kShow, false);
  lightAnim->Play("Alarm");
  // The sound plays once per heist, however often this is called.
  if (!std::exchange(alarmPlaying, true)) PlaySound(SoundType::Alarm);
  GlobalEvents::lockPaintings.Raise();
}

void LevelManager::EnterAlarm() {
  StopClockAndSoundAlarm();
  locked->SetBool(kShow, true);
  // Here success means that no more waves will come, not that the heist was won. It stops the
  // waves as finalBattle does in StartFinalBattle.
  success = canExport = gameOver = true;
}

}  // namespace lf
