/*
 * Prices the upgrades and reads the shops that sell them. The key arrays tie each enumeration
 * value to its preference key by position, and the loader uses the same arrays to turn names in
 * the data into values. `Saved` gathers the progress that `Price` works from, and `Price` uses
 * either fixed first-map prices or shares of the starting money.
 */
#include "hideout/shop_table.h"

#include <algorithm>
#include <array>
#include <set>

#include "frame/keys.h"
#include "frame/math_helpers.h"
#include "platform/data_node.h"

namespace lf {
namespace {

// Indexed by the enumeration's value, so the order must match `UpgradeType`. A swap would store
// one upgrade's level under another's key.
constexpr std::array kLevelKeys{keys::kHelpers, keys::kFireRate, keys::kDamage,       keys::kAlarm,
                                keys::kHealth,  keys::kSpeed,    keys::kStealingSpeed};
constexpr std::array kFakeLevelKeys{keys::kHelpersFake,      keys::kFireRateFake, keys::kDamageFake,
                                    keys::kAlarmFake,        keys::kHealthFake,   keys::kSpeedFake,
                                    keys::kStealingSpeedFake};
constexpr std::array kShopKeys{keys::kGunUpgrade, keys::kHealthUpgrade, keys::kCompanionsUpgrade,
                               keys::kAlarmUpgrade};

constexpr int kAttemptsForDiscount = 6;
constexpr float kStuckDiscount = 0.5f;
constexpr float kHelpersDiscountPerMap = 0.05f;
constexpr float kCheapestHelpers = 0.5f;
constexpr float kAlarmSurchargePerMap = 0.03f;
constexpr float kDearestAlarm = 1.6f;

constexpr size_t kMostOffers = 3;
constexpr int kHighestPrice = 1'000'000'000;
constexpr float kSmallestShare = 0.01f;
constexpr float kLargestShare = 100;

/// The enumeration value whose key the node names. No two nodes may name the same.
template <class Enum, size_t N>
Enum ReadUnique(const DataNode& node, const std::array<IntKey, N>& keys, std::set<Enum>& seen) {
  std::array<std::string_view, N> names;
  std::ranges::transform(keys, names.begin(), &IntKey::name);
  // The position of the matching name is the enumeration value, which is why the arrays' order
  // matters here too.
  const auto value = static_cast<Enum>(node.OneOf(names));
  if (!seen.insert(value).second) node.Refuse("is listed twice");
  return value;
}

}  // namespace

IntKey LevelKey(UpgradeType type) { return kLevelKeys.at(static_cast<size_t>(type)); }
IntKey FakeLevelKey(UpgradeType type) { return kFakeLevelKeys.at(static_cast<size_t>(type)); }
IntKey ShopKey(GeneralUpgradeType type) { return kShopKeys.at(static_cast<size_t>(type)); }

ShopProgress ShopProgress::Saved(const Preferences& prefs, const SaveStore& saves) {
  // A negative saved amount counts as 0 and so selects the first-map prices.
  return {std::max(saves.Get(keys::kStartingMoney), 0.0), prefs.Get(keys::kAttempt),
          prefs.Get(keys::kMapFake) + 1};
}

double ShopOffer::Price(int level, const ShopProgress& progress) const {
  const double bought = level - 1;
  const double money = progress.startingMoney;
  // A start price of 100 and an increment of 50 give 200 at level 3, with no discount or rounding.
  if (money == 0) return startPrice + priceIncrement * bought;

  // With 10,000 as starting money and shares of 0.1 and 0.05, level 3 costs 10,000 * 0.05 * 2 +
  // 1,000 = 2,000. From the sixth attempt on that is halved to 1,000.
  double price = money * priceIncrementDiff * bought + RoundToHundreds(money * startPriceSmaller);
  if (progress.attempts >= kAttemptsForDiscount) price *= kStuckDiscount;
  const auto map = static_cast<float>(progress.mapFake);
  // On map 2 helpers cost 0.9 of the price and the alarm 1.06. The limits are reached on map 10
  // for helpers and map 20 for the alarm.
  if (type == UpgradeType::helpers) price *= std::max(1 - kHelpersDiscountPerMap * map, kCheapestHelpers);
  if (type == UpgradeType::alarm) price *= std::min(1 + kAlarmSurchargePerMap * map, kDearestAlarm);
  return RoundToHundreds(price);
}

std::vector<ShopTable> LoadShopTables() {
  const DataNode root = DataNode::Load("shops.json");
  root.AllowOnly({"shops"});
  std::set<GeneralUpgradeType> shopsSeen;
  // Kept across all shops, so that an upgrade is sold in one shop only.
  std::set<UpgradeType> typesSeen;
  std::vector<ShopTable> tables;
  // The count must equal the number of keys and repeats are refused, so each shop appears exactly
  // once.
  for (const DataNode& shop : root["shops"].Items(kShopKeys.size(), kShopKeys.size())) {
    shop.AllowOnly({"generalUpgradeType", "slots"});
    ShopTable table{ReadUnique(shop["generalUpgradeType"], kShopKeys, shopsSeen)};
    for (const DataNode& slot : shop["slots"].Items(1, kMostOffers)) {
      slot.AllowOnly({"type", "startPrice", "priceIncrement", "startPriceSmaller", "priceIncrementDiff"});
      table.offers.push_back({ReadUnique(slot["type"], kLevelKeys, typesSeen),
                              slot["startPrice"].Number(1, kHighestPrice),
                              slot["priceIncrement"].Int(0, kHighestPrice),
                              slot["startPriceSmaller"].Float(kSmallestShare, kLargestShare),
                              slot["priceIncrementDiff"].Float(0, kLargestShare)});
    }
    tables.push_back(std::move(table));
  }
  return tables;
}

}  // namespace lf
