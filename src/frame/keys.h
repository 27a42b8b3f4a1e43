#pragma once

#include <limits>

#include "frame/scene_id.h"
#include "platform/culture.h"
#include "platform/stores.h"

// Everything that is saved: each key's type, what it reads as while it is missing, and the values that
// the game itself writes. Anything else that a save holds reads as missing.
namespace lf::keys {

/// More maps, attempts or heists than anyone will play, yet far from overflowing a sum.
inline constexpr int kMostCounted = 1'000'000'000;
/// More purchases of one upgrade than any balance pays for.
inline constexpr int kMostLevels = 1'000'000;
inline constexpr double kMostMoney = std::numeric_limits<double>::max();
/// For a date and time as the device's culture writes it, however long its names are.
inline constexpr size_t kStampLength = Culture::kLongestDateTime;

// A flag, a counter from 0 and a level from 1.
constexpr IntKey Flag(std::string_view name, int missing = 0) { return {name, missing, 0, 1}; }
constexpr IntKey Counter(std::string_view name) { return {name, 0, 0, kMostCounted}; }
constexpr IntKey Level(std::string_view name) { return {name, 1, 1, kMostLevels}; }
/// The count after one more, which stops at the most that its key holds.
constexpr int OneMore(IntKey key, int count) { return count < key.highest ? count + 1 : key.highest; }
/// A `ShopUnlockState`.
constexpr IntKey Shop(std::string_view name) { return {name, 0, 0, 2}; }

// Progress.
inline constexpr IntKey kTutorial = Flag("Tutorial");               ///< 1 once the tutorial heist is done.
inline constexpr IntKey kMap{"Map", 0, 0, kMapCount - 1};           ///< The next map; after the last, 1.
inline constexpr IntKey kMapFake = Counter("Map_Fake");             ///< Maps completed.
inline constexpr IntKey kAttempt = Counter("Attempt");              ///< Heists started on this map.
inline constexpr IntKey kLevel{"Level", 0, 0, kMostLevels};         ///< The step of the wave table.
inline constexpr TextKey kStartZoneData{"StartZoneData", "", 256};  ///< See `ZoneData`.
inline constexpr TextKey kPaintings{"Paintings", "", 0};            ///< Only ever emptied.
inline constexpr DoubleKey kMoney{"Money", 0, 0, kMostMoney};
/// The take of the heist that completed the last map. All prices scale with it.
inline constexpr DoubleKey kStartingMoney{"StartingMoney", 0, 0, kMostMoney};

// The hideout and the bonus level.
inline constexpr IntKey kRated = Flag("Rated");
inline constexpr IntKey kBonusLevel = Shop("BonusLevel");  ///< Locked, or Shown once it has been.
inline constexpr IntKey kBonusMap{"BonusMap", -1, -1, kBonusMapCount - 1};
inline constexpr IntKey kFirstTimeBonus = Flag("FirstTimeBonus");
inline constexpr TextKey kBonusTime{"BonusTime", "", kStampLength};
inline constexpr TextKey kPreviousSession{"PreviousSession", "", 2 * std::numeric_limits<int>::digits10 + 3};
inline constexpr TextKey kZemStoreItems{"ZemStoreItems", "", 65'536};

// Each shop's `ShopUnlockState`.
inline constexpr IntKey kGunUpgrade = Shop("gunUpgrade");
inline constexpr IntKey kHealthUpgrade = Shop("healthUpgrade");
inline constexpr IntKey kCompanionsUpgrade = Shop("companionsUpgrade");
inline constexpr IntKey kAlarmUpgrade = Shop("alarmUpgrade");

// Upgrade levels. The plain one prices the next purchase, and the "FAKE" one is shown.
inline constexpr IntKey kHelpers = Level("helpers");
inline constexpr IntKey kHelpersFake = Level("helpersFAKE");
inline constexpr IntKey kFireRate = Level("fireRate");
inline constexpr IntKey kFireRateFake = Level("fireRateFAKE");
inline constexpr IntKey kDamage = Level("damage");
inline constexpr IntKey kDamageFake = Level("damageFAKE");
inline constexpr IntKey kAlarm = Level("alarm");
inline constexpr IntKey kAlarmFake = Level("alarmFAKE");
inline constexpr IntKey kHealth = Level("health");
inline constexpr IntKey kHealthFake = Level("healthFAKE");
inline constexpr IntKey kSpeed = Level("speed");
inline constexpr IntKey kSpeedFake = Level("speedFAKE");
inline constexpr IntKey kStealingSpeed = Level("stealingSpeed");
inline constexpr IntKey kStealingSpeedFake = Level("stealingSpeedFAKE");

// The stamps of the boosts; see `BoostTimer`.
inline constexpr TextKey kBetterWeaponTimer{"BetterWeaponTimer", "", kStampLength};
inline constexpr TextKey kSpecialHelperTime{"SpecialHelperTime", "", kStampLength};
inline constexpr TextKey kTwoTimesEarningsTimer{"TwoTimesEarningsTimer", "", kStampLength};

// Settings.
inline constexpr IntKey kAudio = Flag("Audio", 1);
inline constexpr IntKey kVibrate = Flag("Vibrate");
inline constexpr IntKey kUsingSound = Flag("_usingSound", 1);  ///< Effects only.
inline constexpr IntKey kUsingVibrations = Flag("_usingVibrations", 1);
inline constexpr TextKey kName{"NAME", "Player", 256};

// The template services and the generic upgrades.
inline constexpr IntKey kCurrency{"Currency"};  ///< Any whole amount.
inline constexpr IntKey kCurrLevel = Level("currLevel");
inline constexpr IntKey kCurrLevelFake = Level("currLevelFake");
inline constexpr TextKey kUpgradeValues{"UpgradeValues", "", 1024};

// Every key above, by type, for what has to walk the whole save. A key declared above goes in here too.
inline constexpr IntKey kEveryIntKey[] = {
    kTutorial,        kMap,           kMapFake,           kAttempt,      kLevel,         kRated,
    kBonusLevel,      kBonusMap,      kFirstTimeBonus,    kGunUpgrade,   kHealthUpgrade, kCompanionsUpgrade,
    kAlarmUpgrade,    kHelpers,       kHelpersFake,       kFireRate,     kFireRateFake,  kDamage,
    kDamageFake,      kAlarm,         kAlarmFake,         kHealth,       kHealthFake,    kSpeed,
    kSpeedFake,       kStealingSpeed, kStealingSpeedFake, kAudio,        kVibrate,       kUsingSound,
    kUsingVibrations, kCurrency,      kCurrLevel,         kCurrLevelFake};
inline constexpr TextKey kEveryTextKey[] = {
    kStartZoneData, kPaintings,         kBonusTime,         kPreviousSession,
    kZemStoreItems, kBetterWeaponTimer, kSpecialHelperTime, kTwoTimesEarningsTimer,
    kName,          kUpgradeValues};
inline constexpr DoubleKey kEveryDoubleKey[] = {kMoney, kStartingMoney};

}  // namespace lf::keys
