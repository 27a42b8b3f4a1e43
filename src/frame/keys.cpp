/*
 * Bounds saved progress as it is read, without writing the corrected value back, and applies the
 * guarded changes to shops and money.
 */
#include "frame/keys.h"

#include <algorithm>
#include <limits>

#include "frame/scene_id.h"

namespace lf {
namespace {

constexpr int kHighestCounter = 1'000'000'000;
constexpr int kHighestLevel = 1'000'000;

}  // namespace

void UnlockShop(Preferences& prefs, IntKey shop) {
  // Only a locked shop changes, so a repeated call does nothing.
  if (prefs.Get(shop) != static_cast<int>(ShopUnlockState::Locked)) return;
  prefs.Set(shop, static_cast<int>(ShopUnlockState::Unlocked));
}

int ReadMap(const Preferences& prefs) {
  const int map = prefs.Get(keys::kMap);
  // An index outside the maps restarts at 0 instead of going to the nearest valid one.
  return map >= 0 && map < kMapCount ? map : 0;
}

int ReadCounter(const Preferences& prefs, IntKey key) {
  return std::clamp(prefs.Get(key), 0, kHighestCounter);
}

int ReadLevel(const Preferences& prefs, IntKey key) { return std::clamp(prefs.Get(key), 1, kHighestLevel); }

void PayMoney(SaveStore& saves, double amount) {
  // An infinite balance would read as none at all.
  saves.Set(keys::kMoney, std::min(saves.Get(keys::kMoney) + amount, std::numeric_limits<double>::max()));
}

}  // namespace lf
