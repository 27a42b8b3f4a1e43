#pragma once

#include "frame/keys.h"

// What the player earns, and what a save that lost some of its values still proves of them.
namespace lf {

enum class ShopUnlockState { Locked, Unlocked, Shown };

/// What the tutorial heist pays once it is done. Its first helper costs no more.
inline constexpr double kTutorialReward = 500;

/// Earns a shop, unless it has been earned before.
void UnlockShop(Preferences& prefs, IntKey shop);

/// Adds to "Money".
void PayMoney(SaveStore& saves, double amount);

/// The map that follows this many completed maps: each in turn, and after the last, all but the first.
int MapAfter(int mapsCompleted);

/// Gives each key that reads as missing what the others prove of it, so that a damaged value never
/// replays the tutorial, locks a shop that was earned or leaves the player stuck without money.
void MendProgress(Preferences& prefs, SaveStore& saves);

}  // namespace lf
