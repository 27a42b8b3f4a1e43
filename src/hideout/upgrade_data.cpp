/*
 * Runs the hideout's upgrade shops: a trigger shows the panel, slots are priced and titled from
 * saved levels, and a purchase is paid with money or a rewarded video. Show compares prices with
 * the balance that UpgradesManager holds, so Buy saves the new level and money, refreshes that
 * balance and then calls Show again. Slots that are too dear may start a wait for a video, whose
 * handles are kept until Hide stops them. The video route leads through WatchRewardedVideo and its
 * callback back into Buy, with tempType carrying the choice between them.
 */
#include "hideout/upgrade_data.h"

#include <algorithm>
#include <array>

#include "actors/crew/companions_manager.h"
#include "engine/physics/collider.h"
#include "frame/alarm_clock.h"
#include "frame/calc_utils.h"
#include "frame/keys.h"
#include "frame/parameters.h"
#include "frame/settings.h"
#include "frame/sound_controller.h"
#include "frame/tags.h"
#include "frame/video_offer.h"
#include "hideout/hideout_manager.h"
#include "platform/log.h"
#include "publisher/publisher.h"

namespace lf {
namespace {

constexpr float kHelloDelaySeconds = 0.5f;
// In place of the price, once a level has gone as high as a save holds.
constexpr const char* kBoughtOut = "MAX";
/// By `UpgradeType`.
constexpr std::array<std::string_view, 7> kPlacements{
    "HelpersUpgrade", "FireRateUpgrade", "DamageUpgrade", "AlarmUpgrade", "HealthUpgrade", "", ""};

/// Nothing for a slot that keeps the title its scene gave it.
std::optional<std::string> TitleOf(UpgradeType type, int level) {
  switch (type) {
    case UpgradeType::helpers:
      return fmt::format("帮手\n<size=40>等级 {}", level);
    case UpgradeType::fireRate:
      return fmt::format("射速\n<size=40>等级 {}", level);
    case UpgradeType::damage:
      return fmt::format("伤害<size=40>等级 {}", level);
    // Shows the gain instead of a level: at level 3 it gives the time of level 3, an arrow, then
    // the time of level 4.
    case UpgradeType::alarm:
      return fmt::format("警报延时\n<size=45>{}<color=#13C310> -> {}", ClockText(AlarmSeconds(level)),
                         ClockText(AlarmSeconds(level + 1)));
    case UpgradeType::health:
      return fmt::format("生命\n<size=40>等级 {}", level);
    case UpgradeType::stealingSpeed:
      return fmt::format("STEALING SPEED\n<size=40>LEVEL {}", level);
    case UpgradeType::speed:
      break;
  }
  return std::nullopt;
}

}  // namespace

void UpgradesManager::OnStart() {
  RefreshMoney();
  for (const Ref<Object>& object : enableOnStart) object->SetActive(true);
}

void UpgradesManager::RefreshMoney() {
  money = saves().Get(keys::kMoney);
  moneyText->text = CalcUtils::FormatNumber(money);
}

void UpgradeData::OnStart() {
  cManager = CompanionsManager::In(world());
  hideoutManager = HideoutManager::In(world());
  anim = object().Get<Animator>();
  // Read once here, so ShowSlot prices with the progress as it stood when the shop started.
  progress = ShopProgress::Saved(prefs(), saves());
  for (Slot& slot : slots) {
    slot.level = prefs().Get(LevelKey(slot.type));
    slot.levelFake = prefs().Get(FakeLevelKey(slot.type));
  }
}

void UpgradeData::Show() {
  for (Slot& slot : slots) ShowSlot(slot);
  anim->SetBool(parameters::kShow, true);
  PlaySound(SoundType::OpenShop);
  VibrationsController::VibrateTiny(world());
}

void UpgradeData::ShowSlot(Slot& slot) {
  // The price follows level while the title follows levelFake. The two are stored under separate
  // keys, and Buy raises both by one.
  slot.price = slot.Price(slot.level, progress);
  slot.priceText->text = BoughtOut(slot) ? kBoughtOut : CalcUtils::FormatNumber(slot.price);
  if (const auto title = TitleOf(slot.type, slot.levelFake)) slot.titleText->text = *title;

  // Having exactly the price is enough: with 300 in hand, 300 can be paid and 301 cannot.
  const bool affordable = !BoughtOut(slot) && manager->money >= slot.price;
  slot.buyButton->interactable = affordable;
  slot.buyButtonColor->color = affordable ? avaiableColor : unavaiableColor;
  // Clears the mode left by an earlier showing. Only WaitForAdCor turns it on again, so a slot
  // that has become affordable is charged in money.
  SetVideoMode(slot, false);
  // While mapFake is 1 and attempts is 0, a slot that is too dear just gets a disabled button,
  // with no video offered.
  const bool firstVisit = progress.mapFake == 1 && progress.attempts == 0;
  if (!affordable && !firstVisit && !BoughtOut(slot)) videoWaits.push_back(StartSequence(WaitForAdCor(slot)));
}

void UpgradeData::SetVideoMode(Slot& slot, bool on) {
  slot.buyWithAds = on;
  slot.adBuyGO->SetActive(on);
  slot.regularBuyGO->SetActive(!on);
}

// An ordinary function, not a coroutine: the video button replaces the money button at the call
// itself, and only the returned wait runs over time.
Sequence UpgradeData::WaitForAdCor(Slot& slot) {
  SetVideoMode(slot, true);
  return WaitForVideo(slot.adButtonLoading, slot.adButtonLoaded);
}

void UpgradeData::Hide() {
  // The exchange empties the list as the handles are taken out, so the next Show does not add to
  // old waits.
  for (const SequenceHandle& wait : std::exchange(videoWaits, {})) wait.Stop();
  anim->SetBool(parameters::kShow, false);
}

// A level past the last that a save holds would read as the first, so there the shop sells no more.
bool UpgradeData::BoughtOut(const Slot& slot) {
  return slot.level >= LevelKey(slot.type).highest || slot.levelFake >= FakeLevelKey(slot.type).highest;
}

void UpgradeData::Buy(UpgradeType bType) {
  for (Slot& slot : slots) {
    // Checked here as well as in ShowSlot, because a completed video calls Buy directly, whatever
    // the state of the buy button.
    if (slot.type != bType || BoughtOut(slot)) continue;
    ++slot.level;
    ++slot.levelFake;
    prefs().Set(LevelKey(bType), slot.level);
    prefs().Set(FakeLevelKey(bType), slot.levelFake);
    // The price is the one last shown, not one worked out for the raised level. With 500 in hand
    // and a price of 300, 200 is saved, and RefreshMoney has to read it back before Show compares
    // the next price with it.
    if (!slot.buyWithAds) saves().Set(keys::kMoney, manager->money - slot.price);
    manager->RefreshMoney();
    PlaySound(SoundType::Buy);
    if (bType == UpgradeType::helpers) WelcomeHelper();
  }
  Show();
}

void UpgradeData::WelcomeHelper() {
  if (hideoutManager->tutorial) {
    hideoutManager->tutorialIndex = 1;
    hideoutManager->ShowNext();
  }
  cManager->SpawnCompanion(false);
  StartSequence(SayHelloSoon());
}

Sequence UpgradeData::SayHelloSoon() {
  co_await Seconds(kHelloDelaySeconds);
  PlayHelloSound();
}

void UpgradeData::PlayHelloSound() { PlayVariedSound(SoundType::Hello); }

void UpgradeData::WatchRewardedVideo(UpgradeType bType) {
  Publisher& publisher = world().Service<Publisher>();
  if (!publisher.RewardedVideoAvailable()) return;
  // The callback reports only whether the video was completed, so the type is remembered here. A
  // request turned down above leaves it as it was.
  tempType = bType;
  const std::string_view placement = kPlacements.at(static_cast<size_t>(bType));
  LogInfo("Show AD: {}", placement);
  publisher.ShowRewardedVideo(placement, {*this, &UpgradeData::RewardedVideoCallback});
}

// The slots are redrawn either way, since Buy itself ends with Show.
void UpgradeData::RewardedVideoCallback(bool complete) { complete ? Buy(tempType) : Show(); }

void UpgradesShow::OnEnter(Collider& other) {
  if (other.object().tag == tags::kPlayer) upgrade->Show();
}

void UpgradesShow::OnLeave(Collider& other) {
  if (other.object().tag == tags::kPlayer) upgrade->Hide();
}

}  // namespace lf
