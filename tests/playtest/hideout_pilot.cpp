/*
 * Plays a visit to the hideout by trying its tasks in a fixed order on every step: close a dialog,
 * buy an upgrade, take a boost, and go to the heist once none of these has anything to do. Shops
 * and the start of the heist are both reached through Enter, which walks to a pad and waits there
 * for its panel. The budgets for purchases and videos only ever shrink, so a pilot serves for one
 * visit.
 */
#include "playtest/hideout_pilot.h"

#include <algorithm>

#include "actors/player/player_controller.h"
#include "engine/physics/collider.h"
#include "frame/keys.h"
#include "frame/tags.h"
#include "hideout/boosts.h"
#include "hideout/hideout_manager.h"
#include "hideout/play_position.h"
#include "hideout/upgrade_data.h"
#include "playtest/session.h"

namespace lf {
namespace {

constexpr float kOnPad = 0.5f;
constexpr float kPanelSeconds = 0.6f;
constexpr float kStepOffSeconds = 0.7f;

/// How much it would give for one more level, against the others, and the level at which it stops.
struct Taste {
  double liking;
  int enough;
};

// The wish for helpers grows with the map: at map 3 it stops at 4 + 1 = 5, and from map 10 on at
// 9. The first few helpers are liked more than twice as much as later ones.
Taste TasteFor(UpgradeType type, const Preferences& prefs) {
  const int map = prefs.Get(keys::kMapFake);
  switch (type) {
    case UpgradeType::helpers:
      return {prefs.Get(keys::kHelpers) < 4 ? 6.0 : 2.5, std::min(4 + map / 2, 9)};
    case UpgradeType::alarm:
      return {3, 20};
    case UpgradeType::damage:
      return {1.2, 1000};
    case UpgradeType::fireRate:
      return {1, 17};
    case UpgradeType::health:
      return {1, 1000};
    case UpgradeType::stealingSpeed:
      return {0.8, 14};
    case UpgradeType::speed:
      break;
  }
  // A limit of 0 is already met at level 0, so speed is not bought.
  return {1, 0};
}

// Points into a shop of the current world, so it is looked up anew on each step and not kept. A
// null slot means that nothing is wanted.
struct Wish {
  const UpgradeData* shop = nullptr;
  const UpgradeData::Slot* slot = nullptr;
  double price = 0;
};

/// The best bargain among the open shops, whether or not there is money for it.
Wish BestBargain(Session& session) {
  const Preferences& prefs = session.game.platform.prefs;
  const ShopProgress progress = ShopProgress::Saved(prefs, session.game.platform.saves);
  Wish best;
  double lowest = kInfinity;
  for (const UpgradeData* shop : session.world.FindAll<UpgradeData>()) {
    if (!shop->collider->Enabled()) continue;
    for (const UpgradeData::Slot& slot : shop->slots) {
      const Taste taste = TasteFor(slot.type, prefs);
      const double price = slot.Price(slot.level, progress);
      // Compares price for each unit of liking: 600 at a liking of 6 scores 100 and beats 150 at
      // 1.2, which scores 125.
      if (slot.levelFake >= taste.enough || price / taste.liking >= lowest) continue;
      lowest = price / taste.liking;
      best = {shop, &slot, price};
    }
  }
  return best;
}

}  // namespace

void HideoutPilot::Step() {
  if (CloseDialog()) return;
  const auto* player = session.world.Find<PlayerController>();
  // While the player cannot move, the frame still has to pass, or the caller would wait forever.
  if (!player || !player->canMove) {
    session.Lift();
    return session.Step();
  }
  if (!Shop() && !TakeBoost()) StartHeist();
}

bool HideoutPilot::CloseDialog() {
  for (const char* button :
       {"RateLater", "CancelReset", "CloseSettings", "CloseStore", "PlayMission", "MapSlot"}) {
    if (session.TryPress(button)) return true;
  }
  return false;
}

bool HideoutPilot::Shop() {
  const HideoutManager& hideout = HideoutManager::In(session.world);
  // The first step of the tutorial asks for a purchase whatever the options and the budget say.
  if ((!shop || purchasesLeft == 0) && !(hideout.tutorial && hideout.tutorialIndex == 0)) return false;
  const Wish wish = BestBargain(session);
  if (!wish.slot) return false;

  const bool affordable = wish.price <= session.game.platform.saves.Get(keys::kMoney);
  const bool forVideo =
      videosLeft > 0 && !hideout.tutorial && session.game.publisher.RewardedVideoAvailable();
  // There is no second choice: if the best bargain can be neither paid for nor had for a video,
  // shopping is over for this step, even if something cheaper is affordable.
  if (!affordable && !forVideo) return false;
  // The press fails while the shop's panel is not open, and then the pilot walks to its pad. Only
  // a press that succeeds uses up the budgets.
  if (session.TryPress((affordable ? wish.slot->regularBuyGO : wish.slot->adBuyGO)->name)) {
    --purchasesLeft;
    if (!affordable) --videosLeft;
  } else {
    Enter(wish.shop->collider->object().Position());
  }
  return true;
}

// It takes the boosts that it passes, and goes out of its way for none.
bool HideoutPilot::TakeBoost() {
  if (!boosts || !session.game.publisher.RewardedVideoAvailable()) return false;
  for (const BoostOffer* offer : session.world.FindAll<BoostOffer>()) {
    if (session.TryPress(offer->adButtonLoaded->Parent()->name)) return true;
  }
  return false;
}

void HideoutPilot::StartHeist() {
  if (session.TryPress("Play") || session.TryPress("TownMap")) return;
  Enter(session.world.Find<PlayPosition>()->object().Position());
}

void HideoutPilot::Enter(Vec3 pad) {
  const Object& player = session.world.GetByTag(tags::kPlayer);
  // Walking restarts the wait, so only time spent standing on the pad counts.
  if (HorizontalDistance(player.Position(), pad) > kOnPad) {
    secondsOnPad = 0;
    session.SteerToward(pad);
    return;
  }
  session.Lift();
  session.Step();
  secondsOnPad += kFixedStep;
  if (secondsOnPad < kPanelSeconds) return;
  // Minus the pad's position points from the pad to the world's origin. The pilot walks that way
  // for 0.7 seconds; the next call finds it off the pad, clears the wait and walks back in.
  const Vec3 away = Normalized(Flat(-pad));
  for (int left = static_cast<int>(kStepOffSeconds / kFixedStep); left > 0; --left) session.Steer(away);
}

}  // namespace lf
