/*
 * Plays the result of a heist in stages. After a short delay `OnFrame` counts up the stolen items,
 * and `CountOne` starts `ShowLowerPart` when it reaches the goal. That fades in the reward and, if
 * doubling is offered, waits for a video. A video watched to its end pays the take once more and
 * leads back to the hideout.
 */
#include "heist/game_over_screen.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/scenes.h"
#include "frame/scene_id.h"
#include "frame/video_offer.h"
#include "heist/doubling_offer.h"
#include "heist/level_manager.h"

namespace lf {
namespace {

constexpr size_t kPictureAfterTheLast = 2;
constexpr float kSecondsBeforeCount = 0.2f;
constexpr float kTimeToAddCollected = 0.4f;
// The clock runs at 0.3 of real time, so a step of 0.4 on it lasts about 1.3 seconds.
constexpr float kCountClockRate = 0.3f;
constexpr float kSecondsBeforeLowerPart = 0.5f;
constexpr float kFadeInRate = 0.7f;

}  // namespace

void GameOverScreen::OnStart() {
  const std::vector<Sprite>& pictures = levelManager->mapIcons;
  const size_t next = static_cast<size_t>(levelManager->fakeMap) + 1;
  // With 5 pictures, a `fakeMap` of 3 shows picture 4, and one of 4 or more shows picture 2. The
  // list needs at least three entries for that, or `at` throws.
  icon->sprite = pictures.at(next < pictures.size() ? next : kPictureAfterTheLast);
  totalItems = levelManager->paintingCount;
  goalCollectedItems = levelManager->imagesStolen;
  ShowCount();
  StartSequence(StartDelay());
}

Sequence GameOverScreen::StartDelay() {
  co_await Seconds(kSecondsBeforeCount);
  shouldUpdate = true;
}

void GameOverScreen::OnFrame() {
  if (!shouldUpdate) return;
  // `finished` stops the counting but not the clock, so the bar still runs on to its goal. It also
  // keeps `ShowLowerPart` from being started twice.
  if (!finished && currTime > kTimeToAddCollected) CountOne();
  currTime += dt() * kCountClockRate;
  const float goalPercent = 100 * static_cast<float>(currentCollectedItems) / static_cast<float>(totalItems);
  // Each frame starts from the percentage already reached, not from where the step began. The bar
  // therefore eases along, and it stands exactly on the goal once the clock reaches the step's
  // length.
  currentPercent = Lerp(currentPercent, goalPercent, Clamp01(currTime / kTimeToAddCollected));
  ShowCount();
}

void GameOverScreen::CountOne() {
  currTime = 0;
  // With nothing stolen the minimum holds the count at 0, and the first step already finishes it.
  currentCollectedItems = std::min(currentCollectedItems + 1, goalCollectedItems);
  finished = currentCollectedItems == goalCollectedItems;
  if (finished) StartSequence(ShowLowerPart());
}

void GameOverScreen::ShowCount() {
  // At 25 percent the cover is scaled to -0.75, and at 100 percent to 0, where it has vanished.
  fillRect->SetLocalScale({currentPercent / 100 - 1, 1, 1});
  line->position.x = Lerp(startPosLineX, endPosLineX, currentPercent / 100);
  collectedItemsText->text = fmt::format("{}/{}", currentCollectedItems, totalItems);
}

Sequence GameOverScreen::ShowLowerPart() {
  rewardText->text = CalcUtils::FormatNumber(companionsManager->moneyExported);
  doubleMoneyText->text = CalcUtils::FormatNumber(2 * companionsManager->moneyExported);
  co_await Seconds(kSecondsBeforeLowerPart);
  if (DoublingOffered(*companionsManager)) {
    StartSequence(WaitForAdCor());
  } else {
    ad->SetActive(false);
  }
  while (cg->alpha < 1) {
    cg->alpha = std::min(cg->alpha + dt() * kFadeInRate, 1.0f);
    co_await NextFrame();
  }
}

Sequence GameOverScreen::WaitForAdCor() { return WaitForVideo(adButtonLoading, adButtonLoaded); }

void GameOverScreen::WatchRewardedVideo() {
  // The offer is hidden only if a video has really started, so without one the button stays.
  if (PlayVideo(world(), "DoubleMoneyWinScreen", {*this, &GameOverScreen::RewardedVideoCallback}))
    ad->SetActive(false);
}

void GameOverScreen::RewardedVideoCallback(bool complete) {
  // A video broken off brings the offer back and waits for the next one. After a complete one it
  // stays hidden, so the take is not doubled twice.
  ad->SetActive(!complete);
  StartSequence(complete ? OnAddSuccess() : WaitForAdCor());
}

Sequence GameOverScreen::OnAddSuccess() {
  co_await GrantDoubling(companionsManager, rewardText);
  GoBackToHideout();
}

void GameOverScreen::GoBackToHideout() {
  // `GrantDoubling` pays before its wait, so leaving during that second loses no money.
  StopAllSequences();
  scenes().Load(SceneId::Hideout);
}

}  // namespace lf
