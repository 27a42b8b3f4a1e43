#include "frame/progress.h"

#include <algorithm>

namespace lf {
namespace {

constexpr int Of(ShopUnlockState state) { return static_cast<int>(state); }

/// Writes `proven` over a value that reads as missing.
void Mend(Preferences& prefs, IntKey key, int proven) {
  if (!prefs.Holds(key) && proven != key.missing) prefs.Set(key, proven);
}

}  // namespace

void UnlockShop(Preferences& prefs, IntKey shop) {
  if (prefs.Get(shop) != Of(ShopUnlockState::Locked)) return;
  prefs.Set(shop, Of(ShopUnlockState::Unlocked));
}

void PayMoney(SaveStore& saves, double amount) {
  // An infinite balance would read as none at all, and a debt is never owed.
  saves.Set(keys::kMoney, std::clamp(saves.Get(keys::kMoney) + amount, 0.0, keys::kMoney.highest));
}

int MapAfter(int mapsCompleted) {
  return mapsCompleted < kMapCount ? mapsCompleted : 1 + (mapsCompleted - 1) % (kMapCount - 1);
}

void MendProgress(Preferences& prefs, SaveStore& saves) {
  using namespace keys;
  if (prefs.Holds(kMap)) Mend(prefs, kMapFake, prefs.Get(kMap));
  if (prefs.Holds(kMapFake)) Mend(prefs, kMap, MapAfter(prefs.Get(kMapFake)));
  Mend(prefs, kHelpers, prefs.Get(kHelpersFake));
  Mend(prefs, kHelpersFake, prefs.Get(kHelpers));

  // Only the tutorial unlocks the crew's stall, and a second helper is bought there.
  const bool mapsCompleted = prefs.Get(kMapFake) > 0;
  const bool crewUnlocked = prefs.Get(kCompanionsUpgrade) != Of(ShopUnlockState::Locked);
  Mend(prefs, kTutorial, mapsCompleted || crewUnlocked || prefs.Get(kHelpers) > 1 ? 1 : 0);
  const bool tutorialDone = prefs.Get(kTutorial) == 1;
  // A map is played from the hideout, which shows the stall on the first visit.
  const ShopUnlockState crew = mapsCompleted  ? ShopUnlockState::Shown
                               : tutorialDone ? ShopUnlockState::Unlocked
                                              : ShopUnlockState::Locked;
  Mend(prefs, kCompanionsUpgrade, Of(crew));
  // Completing a map is an escape with every valuable stolen.
  for (const IntKey shop : {kGunUpgrade, kAlarmUpgrade})
    Mend(prefs, shop, Of(mapsCompleted ? ShopUnlockState::Unlocked : ShopUnlockState::Locked));

  // Between the tutorial and the first heist the reward is still there, for the helper the hideout
  // asks the player to hire.
  const bool rewardUnspent =
      tutorialDone && !mapsCompleted && prefs.Get(kAttempt) == 0 && prefs.Get(kHelpers) <= 1;
  if (!saves.Holds(kMoney) && rewardUnspent) saves.Set(kMoney, kTutorialReward);
}

}  // namespace lf
