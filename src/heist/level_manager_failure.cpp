// The player's death: the revive offer, and the death screen.
#include <algorithm>

#include "frame/global_events.h"
#include "frame/progress.h"
#include "frame/sound_controller.h"
#include "frame/video_offer.h"
#include "heist/doubling_offer.h"
#include "heist/level_manager.h"
#include "heist/steal_progress.h"

namespace lf {
namespace {

constexpr float kReviveExtraSeconds = 10;
constexpr float kSecondsBeforeScreen = 0.5f;

}  // namespace

// Fail waits for an answer in watchedReviveAd. In the tutorial, after an earlier revive or without
// helpers, the answer is set here, so the window stays closed and Fail goes straight on. Otherwise
// the answer comes from the buttons, the video or the offer running out.
void LevelManager::FailLevel() {
  if (std::exchange(escaped, true)) return;
  GlobalEvents::playerDead.Raise();
  startCountdown = false;
  reviveAdActive = true;
  if (InTutorial() || alreadyRevived || cManager->HelperCount() == 0) {
    watchedReviveAd = ReviveAnswer::NoRevive;
  } else {
    reviveAdWindow->SetActive(true);
  }
  StartSequence(Fail());
}

// Called from OnFrame. The 4 seconds drain the bar, so after 1 second it stands at 3 / 4 = 0.75.
// Once a video has started the offer stops counting, so it can't expire behind the video.
void LevelManager::StepReviveOffer() {
  if (!reviveAdActive || adReviveStarted) return;
  reviveAdTimer = std::max(reviveAdTimer - dt(), 0.0f);
  reviveAdFill->fillAmount = reviveAdTimer / kReviveOfferSeconds;
  // The comparison with 0 is exact because std::max above stops the timer there.
  if (reviveAdTimer == 0) AnswerRevive(ReviveAnswer::NoRevive);
}

void LevelManager::AnswerRevive(ReviveAnswer answer) {
  watchedReviveAd = answer;
  reviveAdWindow->SetActive(false);
}

void LevelManager::PlayReviveAd() {
  // If PlayVideo returns false, the flag stays false and the offer keeps counting down.
  adReviveStarted = PlayVideo(world(), "Revive", {*this, &LevelManager::OnPlayReviveCallback});
}

void LevelManager::OnPlayReviveCallback(bool completed) {
  AnswerRevive(completed ? ReviveAnswer::Revive : ReviveAnswer::NoRevive);
}

void LevelManager::SkipReviveAd() {
  adReviveStarted = false;
  AnswerRevive(ReviveAnswer::NoRevive);
}

// Waits for the answer, then either resumes the heist or closes it. Settling and saving come only
// after a refusal, so a revived heist goes on with nothing yet paid or reported.
Sequence LevelManager::Fail() {
  co_await Until([this] { return watchedReviveAd != ReviveAnswer::None; });
  reviveAdActive = false;
  if (watchedReviveAd == ReviveAnswer::Revive) co_return Revive();

  settled = true;
  GlobalEvents::onGameEnd.Raise();
  ReportFinish(GameEndReasonType::Death);
  if (!InTutorial()) {
    UnlockShop(prefs(), keys::kHealthUpgrade);
    SaveSurvivors();
    // Makes the next heist one level easier: 3 becomes 2, while 0 stays as it is.
    if (levelIndex > 0) prefs().Set(keys::kLevel, levelIndex - 1);
  }
  PayMoney(saves(), cManager->moneyExported);

  co_await Seconds(kSecondsBeforeScreen);
  co_await Interstitial("LevelFailed");
  ShowDeathScreen();
}

void LevelManager::Revive() {
  // The escaped flag must be cleared before the Escape call below, which would otherwise return at
  // its first line.
  escaped = adReviveStarted = false;
  // Limits a heist to one revive. The old answer stays in watchedReviveAd, but on the next death
  // FailLevel sees this flag and overwrites it with NoRevive.
  alreadyRevived = true;
  // Once the alarm has gone off, or the final battle has begun, the clock has nothing left to count.
  if (timer > 0) timer += kReviveExtraSeconds;
  GlobalRef::soundController->PlayMusic(0);
  GlobalEvents::playerRevive.Raise();
  // The crew may have won the final battle while the player lay dead, and nothing else would end it.
  if (finalBattle && finalEnemyKilled >= finalEnemyCount) Escape();
}

void LevelManager::ShowDeathScreen() {
  fade->Play("FadeOut");
  deathScreenMoney->text = CalcUtils::FormatNumber(cManager->moneyExported);
  deathScreenMoneyDouble->text = CalcUtils::FormatNumber(2 * cManager->moneyExported);
  deathScreenTaken->text = StolenText(imagesStolen, paintingCount);
  deathScreen->SetActive(true);
  if (DoublingOffered(*cManager)) {
    StartSequence(WaitForAdDeathScreenCor());
  } else {
    deathScreenAdButton->SetActive(false);
  }
}

Sequence LevelManager::WaitForAdDeathScreenCor() {
  return WaitForVideo(adButtonLoadingDeathScreen, adButtonLoadedDeathScreen);
}

// Hides the button only if the video was accepted. RewardedVideoCallback brings it back when the
// video was not completed.
void LevelManager::DoubleMoneyGameOver() {
  if (PlayVideo(world(), "DoubleMoneyDefeatScreen", {*this, &LevelManager::RewardedVideoCallback})) {
    deathScreenAdButton->SetActive(false);
  }
}

void LevelManager::RewardedVideoCallback(bool complete) {
  deathScreenAdButton->SetActive(!complete);
  // A completed video grants the doubling and then leaves for the hideout. An incomplete one goes
  // back to waiting for another video, so the player can try again.
  StartSequence(complete ? OnDoubleMoneyDeathScreenSuccess() : WaitForAdDeathScreenCor());
}

Sequence LevelManager::OnDoubleMoneyDeathScreenSuccess() {
  co_await GrantDoubling(cManager, deathScreenMoney);
  GoBackToHideout();
}

}  // namespace lf
