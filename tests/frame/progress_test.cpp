/*
 * Checks how saved progress is mended when some of its values are damaged, how payments are
 * limited, and which map follows a given count. The mending test is driven by a table: each row
 * stores a few keys and a balance, runs MendProgress on fresh stores, and compares both the keys
 * it names and all the rest. The other two tests call PayMoney and MapAfter directly at their
 * limits.
 */
#include <gmock/gmock.h>

#include "frame/progress.h"

namespace lf {
namespace {

using namespace keys;

// One row of the table: what is stored before mending and what must be read after it. A key left
// out of `mended` is expected to stay as it was, so a row has to name each key that changes.
struct Proof {
  const char* save;
  std::vector<std::pair<IntKey, int>> stored;
  double money = 0;
  std::vector<std::pair<IntKey, int>> mended;
  double mendedMoney = 0;
};

constexpr int kLocked = static_cast<int>(ShopUnlockState::Locked);
constexpr int kUnlocked = static_cast<int>(ShopUnlockState::Unlocked);
constexpr int kShown = static_cast<int>(ShopUnlockState::Shown);
// A finite but hugely negative balance, so a check for infinity or NaN alone would not catch it.
constexpr double kDamagedMoney = -1e308;

TEST(MendProgress, GivesADamagedKeyWhatTheOthersProveAndNoMore) {
  // Sound values serve as evidence for damaged ones. A count of 19 in kMapFake gives map 2, as
  // MapAfter(19) does, while a count of 17 gives map 17. In the other direction, map 5 with a
  // damaged count gives a count of 5. A damaged balance becomes the tutorial reward when only the
  // tutorial is proved, but 0 once two helpers are stored.
  const Proof proofs[] = {
      {"fresh", {}, 0, {{kTutorial, 0}, {kCompanionsUpgrade, kLocked}, {kMap, 0}}, 0},
      {"reset by the player", {}, 2e10, {{kTutorial, 0}, {kCompanionsUpgrade, kLocked}}, 2e10},
      {"after the tutorial, its reward damaged",
       {{kTutorial, 1}, {kCompanionsUpgrade, kShown}},
       kDamagedMoney,
       {{kTutorial, 1}},
       kTutorialReward},
      {"after the first helper, the money damaged",
       {{kTutorial, 1}, {kCompanionsUpgrade, kShown}, {kHelpers, 2}},
       kDamagedMoney,
       {{kHelpersFake, 2}},
       0},
      {"after the tutorial, its flag damaged",
       {{kTutorial, 9}, {kCompanionsUpgrade, kUnlocked}},
       kTutorialReward,
       {{kTutorial, 1}, {kCompanionsUpgrade, kUnlocked}},
       kTutorialReward},
      {"late, with the tutorial and the stalls damaged",
       {{kMapFake, 19},
        {kMap, 2},
        {kTutorial, -1},
        {kCompanionsUpgrade, 5},
        {kGunUpgrade, 7},
        {kAlarmUpgrade, -2}},
       3e9,
       {{kTutorial, 1}, {kCompanionsUpgrade, kShown}, {kGunUpgrade, kUnlocked}, {kAlarmUpgrade, kUnlocked}},
       3e9},
      // A late map proves the tutorial and the first stalls too.
      {"late, with the map damaged",
       {{kMapFake, 19}, {kMap, 40}},
       0,
       {{kMap, 2},
        {kTutorial, 1},
        {kCompanionsUpgrade, kShown},
        {kGunUpgrade, kUnlocked},
        {kAlarmUpgrade, kUnlocked}},
       0},
      {"on the last map, with the map damaged",
       {{kMapFake, 17}, {kMap, -1}},
       0,
       {{kMap, 17},
        {kTutorial, 1},
        {kCompanionsUpgrade, kShown},
        {kGunUpgrade, kUnlocked},
        {kAlarmUpgrade, kUnlocked}},
       0},
      {"late, with the count damaged",
       {{kMap, 5}, {kMapFake, -3}},
       0,
       {{kMapFake, 5},
        {kTutorial, 1},
        {kCompanionsUpgrade, kShown},
        {kGunUpgrade, kUnlocked},
        {kAlarmUpgrade, kUnlocked}},
       0},
      {"with the shown helpers damaged",
       {{kHelpers, 3}, {kHelpersFake, 0}},
       0,
       {{kHelpersFake, 3}, {kTutorial, 1}, {kCompanionsUpgrade, kUnlocked}},
       0},
  };
  for (const Proof& proof : proofs) {
    SCOPED_TRACE(proof.save);
    Preferences prefs;
    SaveStore saves;
    for (const auto& [key, value] : proof.stored) prefs.Set(key, value);
    saves.Set(kMoney, proof.money);
    // This copy has to be taken before MendProgress runs, as it is the state that the other keys
    // are compared with.
    Store::Values untouched = prefs.All();
    MendProgress(prefs, saves);
    for (const auto& [key, value] : proof.mended) EXPECT_EQ(prefs.Get(key), value) << key.name;
    EXPECT_EQ(saves.Get(kMoney), proof.mendedMoney);
    // And no more: every key that the row does not name is as it was.
    Store::Values after = prefs.All();
    // The named keys were checked above, so they are taken out of both copies; what is left must
    // be equal, which also catches a key that was added or removed.
    for (const auto& mended : proof.mended) {
      untouched.erase(std::string(mended.first.name));
      after.erase(std::string(mended.first.name));
    }
    EXPECT_EQ(after, untouched);
  }
}

TEST(MendProgress, PaymentsNeverLeaveADebtNorAnInfiniteBalance) {
  SaveStore saves;
  saves.Set(kMoney, kDamagedMoney);
  // The negative balance counts as nothing, so the result is 700 and not a slightly smaller debt.
  PayMoney(saves, 700);
  EXPECT_EQ(saves.Get(kMoney), 700);
  // Already the first of these payments would pass the limit, since it is added to 700; the second
  // starts from the limit itself.
  PayMoney(saves, kMostMoney);
  PayMoney(saves, kMostMoney);
  EXPECT_EQ(saves.Get(kMoney), kMostMoney);
}

// Up to 17 the count is the map. Beyond that, maps 1 to 17 repeat: 18 gives 1, 34 gives 17 and 35
// gives 1 again, so map 0 does not return.
TEST(MendProgress, MapsFollowEachOtherAndAfterTheLastComeAllButTheFirst) {
  EXPECT_EQ(MapAfter(0), 0);
  EXPECT_EQ(MapAfter(17), 17);
  EXPECT_EQ(MapAfter(18), 1);
  EXPECT_EQ(MapAfter(19), 2);
  EXPECT_EQ(MapAfter(34), 17);
  EXPECT_EQ(MapAfter(35), 1);
}

}  // namespace
}  // namespace lf
