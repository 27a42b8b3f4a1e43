/*
 * Runs the bonus level from the choice of map to the return to the hideout. OnCreate picks and
 * prices the map, OnStart fades in, and StartGame holds the countdown back until the intro is
 * over. Loot reports to ExportMoney; the level ends when the last piece is taken, or through Lock
 * when the player is touched or the time runs out. Both endings meet in ShowEscape, which pays
 * what was taken so far, and EndLevel then leaves.
 */
#include "modes/bonus/bonus_manager.h"

#include <algorithm>

#include "actors/loot/money_popup.h"
#include "actors/loot/valuables_price.h"
#include "actors/player/player_controller.h"
#include "engine/scene/scenes.h"
#include "frame/alarm_clock.h"
#include "frame/boost_timer.h"
#include "frame/calc_utils.h"
#include "frame/global_events.h"
#include "frame/parameters.h"
#include "frame/progress.h"
#include "frame/scene_id.h"
#include "frame/settings.h"
#include "frame/sound_controller.h"
#include "frame/video_offer.h"
#include "heist/steal_progress.h"

namespace lf {
namespace {

constexpr int kLootHolder = 1;
// What a map's loot is worth, against the take of the heist that completed the last map.
constexpr double kLootGrowth = 1.25;
constexpr float kFirstTimerSeconds = 2;
constexpr float kSecondTimerSeconds = 0.5f;
constexpr float kEndPauseSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void BonusManager::OnCreate() {
  fade->object().SetActive(true);
  const int played = prefs().Get(keys::kBonusMap);
  // The maps follow in order and wrap round: of three, 0 leads to 1, 1 to 2, and 2 back to 0. A
  // stored number outside the list also gives map 0.
  const bool hasNext = played >= 0 && played < std::ssize(maps) - 1;
  mapIndex = hasNext ? static_cast<size_t>(played) + 1 : 0;
  // Saved on entry, so a level left halfway still moves on to the next map.
  prefs().Set(keys::kBonusMap, static_cast<int>(mapIndex));
  maps.at(mapIndex).map->SetActive(true);
  SetMoney();
}

void BonusManager::SetMoney() {
  Object& loot = maps[mapIndex].map->Child(kLootHolder);
  // A count of pieces, not an amount of money. ExportMoney compares moneyCount with it to tell
  // when all is taken.
  allMoney = loot.ChildCount();
  PriceValuables(loot, saves().Get(keys::kStartingMoney), kLootGrowth);
}

void BonusManager::OnStart() {
  ApplySettings(world());
  navmesh->Bake();
  timer = maps[mapIndex].alarmTime;
  timerText->text = bigTimerText->text = ClockText(timer);
  fade->Play("FadeIn");
  ShowTake();
  GlobalEvents::touchedPlayer.Listen(*this, &BonusManager::Lock);
  // Settled once for the whole level: ExportMoney reads this flag and does not ask the boost
  // again.
  twoTimesMoney = BoostTimer::Resume(world(), keys::kTwoTimesEarningsTimer).has_value();
  intro = StartSequence(StartGame());
}

Sequence BonusManager::StartGame() {
  firstTimer->SetActive(true);
  co_await Seconds(kFirstTimerSeconds);
  if (prefs().Get(keys::kFirstTimeBonus) == 0) {
    explanation->SetActive(true);
    world().timeScale = 0;
    // The world stands still here until CloseExplanation hides the panel, which ends this wait,
    // and sets the time scale back to 1.
    co_await Until([this] { return !explanation->ActiveSelf(); });
    // Set only after the explanation is closed, so quitting while it is open brings it up again
    // next time.
    prefs().Set(keys::kFirstTimeBonus, 1);
  }
  firstTimer->SetActive(false);
  secondTimer->SetActive(true);
  co_await Seconds(kSecondTimerSeconds);
  startCount = true;
}

void BonusManager::ContinueExplanation() {
  // With three panels, raising the index to 1 or 2 shows that panel alone, and raising it to 3
  // closes the explanation.
  if (++explanationIndex >= explanationPanels.size()) return CloseExplanation();
  for (size_t i = 0; i < explanationPanels.size(); ++i)
    explanationPanels[i]->SetActive(i == explanationIndex);
}

void BonusManager::CloseExplanation() {
  explanation->SetActive(false);
  world().timeScale = 1;
}

void BonusManager::OnFrame() {
  if (!startCount) return;
  timer = std::max(timer - dt(), 0.0f);
  timerText->text = ClockText(timer);
  // The clamp above ends at exactly 0, which makes this comparison dependable. The event reaches
  // Lock just as a touch does.
  if (timer == 0) GlobalEvents::touchedPlayer.Raise();
}

void BonusManager::ShowTake() {
  moneyText->text = CalcUtils::FormatNumber(moneyExported);
  progressBar->fillAmount = StolenFill(moneyCount, allMoney);
  progressBarText->text = StolenText(moneyCount, allMoney);
}

void BonusManager::ExportMoney(double amount) {
  // Doubled before it is added, so the total, the popup and the payment agree: a worth of 100
  // counts as 200, but still as one piece.
  if (twoTimesMoney) amount *= 2;
  moneyExported += amount;
  ++moneyCount;
  StartSequence(ShowMoneyPopup(moneyShower, moneyContainer, amount, twoTimesMoney));
  ShowTake();
  if (moneyCount < allMoney) return;

  pController->canMove = false;
  particles->Play();
  GlobalRef::soundController->StopMusic();
  PlaySound(SoundType::BonusVictory);
  StartSequence(ShowEscape());
}

void BonusManager::Lock() {
  // Once an ending is under way, a further touch must not start ShowEscape again, which would pay
  // the take twice.
  if (ended) return;
  alarmUI->SetBool(parameters::kShow, true);
  lightAnim->SetBool("Alarm", true);
  progressBarAnim->SetBool(parameters::kShow, false);
  PlaySound(SoundType::Alarm);
  completeLevelUI->SetActive(true);
  StartSequence(ShowEscape());
}

Sequence BonusManager::ShowEscape() {
  ended = true;
  startCount = false;
  intro.Stop();
  firstTimer->SetActive(false);
  // The intro was stopped above and may have left the explanation open. Without closing it, the
  // time scale would stay at 0.
  if (explanation->ActiveSelf()) CloseExplanation();
  // Paid before the interstitial, in which the game may well be closed.
  PayMoney(saves(), moneyExported);
  stolenMoneyText->text = "+ " + CalcUtils::FormatNumber(moneyExported);

  co_await Seconds(kEndPauseSeconds);
  co_await PlayInterstitial(*this, "BonusLevelEnd");
  moneyTakenAnim->SetBool(parameters::kShow, true);
  co_await Seconds(kEndPauseSeconds);
  escapeButton->SetBool(parameters::kShow, true);
}

void BonusManager::EndLevel() {
  // A second press during the fade does not start another one.
  if (!std::exchange(endedLevel, true)) StartSequence(FadeOut());
}

Sequence BonusManager::FadeOut() {
  fade->object().SetActive(true);
  fade->Play("FadeOut");
  co_await Seconds(kFadeSeconds);
  scenes().Load(SceneId::Hideout);
}

}  // namespace lf
