#pragma once

#include "platform/stores.h"

// Everything that is saved, each with its type and what it reads as while it is missing.
namespace lf {

namespace keys {

// Progress.
inline constexpr IntKey kTutorial{"Tutorial"};  ///< 1 once the tutorial heist is done.
inline constexpr IntKey kMap{"Map"};            ///< The next map; after the last it goes on with 1.
inline constexpr IntKey kMapFake{"Map_Fake"};   ///< Maps completed.
inline constexpr IntKey kAttempt{"Attempt"};    ///< Heists started on this map.
inline constexpr IntKey kLevel{"Level"};        ///< The step of the wave table.
inline constexpr TextKey kStartZoneData{"StartZoneData"};
inline constexpr TextKey kPaintings{"Paintings"};
inline constexpr DoubleKey kMoney{"Money"};
/// The take of the heist that completed the last map. All prices scale with it.
inline constexpr DoubleKey kStartingMoney{"StartingMoney"};

// The hideout and the bonus level.
inline constexpr IntKey kRated{"Rated"};
inline constexpr IntKey kBonusLevel{"BonusLevel"};
inline constexpr IntKey kBonusMap{"BonusMap", -1};
inline constexpr IntKey kFirstTimeBonus{"FirstTimeBonus"};
inline constexpr TextKey kBonusTime{"BonusTime"};
inline constexpr TextKey kPreviousSession{"PreviousSession"};
inline constexpr TextKey kZemStoreItems{"ZemStoreItems"};

// Each shop's `ShopUnlockState`.
inline constexpr IntKey kGunUpgrade{"gunUpgrade"};
inline constexpr IntKey kHealthUpgrade{"healthUpgrade"};
inline constexpr IntKey kCompanionsUpgrade{"companionsUpgrade"};
inline constexpr IntKey kAlarmUpgrade{"alarmUpgrade"};

// Upgrade levels. The plain one prices the next purchase, and the "FAKE" one is shown.
inline constexpr IntKey kHelpers{"helpers", 1};
inline constexpr IntKey kHelpersFake{"helpersFAKE", 1};
inline constexpr IntKey kFireRate{"fireRate", 1};
inline constexpr IntKey kFireRateFake{"fireRateFAKE", 1};
inline constexpr IntKey kDamage{"damage", 1};
inline constexpr IntKey kDamageFake{"damageFAKE", 1};
inline constexpr IntKey kAlarm{"alarm", 1};
inline constexpr IntKey kAlarmFake{"alarmFAKE", 1};
inline constexpr IntKey kHealth{"health", 1};
inline constexpr IntKey kHealthFake{"healthFAKE", 1};
inline constexpr IntKey kSpeed{"speed", 1};
inline constexpr IntKey kSpeedFake{"speedFAKE", 1};
inline constexpr IntKey kStealingSpeed{"stealingSpeed", 1};
inline constexpr IntKey kStealingSpeedFake{"stealingSpeedFAKE", 1};

// The stamps of the boosts; see `BoostTimer`.
inline constexpr TextKey kBetterWeaponTimer{"BetterWeaponTimer"};
inline constexpr TextKey kSpecialHelperTime{"SpecialHelperTime"};
inline constexpr TextKey kTwoTimesEarningsTimer{"TwoTimesEarningsTimer"};

// Settings.
inline constexpr IntKey kAudio{"Audio", 1};
inline constexpr IntKey kVibrate{"Vibrate"};
inline constexpr IntKey kUsingSound{"_usingSound", 1};  ///< Effects only.
inline constexpr IntKey kUsingVibrations{"_usingVibrations", 1};
inline constexpr TextKey kName{"NAME", "Player"};

// The template services and the generic upgrades.
inline constexpr IntKey kCurrency{"Currency"};
inline constexpr IntKey kCurrLevel{"currLevel", 1};
inline constexpr IntKey kCurrLevelFake{"currLevelFake", 1};
inline constexpr TextKey kUpgradeValues{"UpgradeValues"};

}  // namespace keys

enum class ShopUnlockState { Locked, Unlocked, Shown };

/// Earns a shop, unless it has been earned before.
void UnlockShop(Preferences& prefs, IntKey shop);

// A save may hold any integer. These read one so that it is safe to count, index and compute with.

/// "Map", or 0 if there is no such map.
int ReadMap(const Preferences& prefs);
/// At least 0.
int ReadCounter(const Preferences& prefs, IntKey key);
/// At least 1.
int ReadLevel(const Preferences& prefs, IntKey key);

/// Adds to "Money".
void PayMoney(SaveStore& saves, double amount);

}  // namespace lf
