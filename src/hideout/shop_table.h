#pragma once

#include <string>
#include <vector>

#include "platform/stores.h"

namespace lf {

/// Each name is also the key of that upgrade's level.
enum class UpgradeType { helpers, fireRate, damage, alarm, health, speed, stealingSpeed };
/// Each name is also the key of that shop's `ShopUnlockState`.
enum class GeneralUpgradeType { gunUpgrade, healthUpgrade, companionsUpgrade, alarmUpgrade };

IntKey LevelKey(UpgradeType type);
IntKey FakeLevelKey(UpgradeType type);
IntKey ShopKey(GeneralUpgradeType type);

/// How far the player has come, which is what prices follow.
struct ShopProgress {
  /// The take of the heist that completed the last map; 0 on the first map.
  double startingMoney = 0;
  int attempts = 0;
  /// The number of the map being played, from 1.
  int mapFake = 1;

  static ShopProgress Saved(const Preferences& prefs, const SaveStore& saves);
};

/// What a slot of a shop sells, and for how much.
struct ShopOffer {
  UpgradeType type = UpgradeType::helpers;
  /// On the first map: the price at level 1, and what each level adds.
  double startPrice = 0;
  int priceIncrement = 0;
  /// On later maps: the same two as shares of the starting money.
  float startPriceSmaller = 0;
  float priceIncrementDiff = 0;

  double Price(int level, const ShopProgress& progress) const;
};

struct ShopTable {
  GeneralUpgradeType generalUpgradeType;
  std::vector<ShopOffer> offers;
};

/// The four shops of data/shops.json, in the order in which they are presented. Throws `DataError`.
std::vector<ShopTable> LoadShopTables();

}  // namespace lf
