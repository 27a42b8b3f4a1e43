/*
 * Unlocks store items through the roulette and reads back which are unlocked, both in the running
 * store and after a restart. Counts are compared by category, so an item credited to the wrong
 * pack shows up.
 */
#include "hideout/zem_store.h"

#include "hideout/hideout_fixture.h"

namespace lf {
namespace {

using testing::ElementsAre;

class StoreTest : public HideoutTest {
 protected:
  /// For each category.
  std::vector<int> UnlockedCounts() {
    std::vector<int> counts(3);
    for (const auto& item : world().Find<ZemStoreItemLibrary>()->listOfItemSO) {
      counts[static_cast<size_t>(item->_category)] += item->isUnlocked;
    }
    return counts;
  }
};

TEST_F(StoreTest, ARouletteKeepsItsPackAndTheLastItemComesAtOnce) {
  Visit(2, 0);
  // The tab changes while the roulette is still running; the item must go to the pack it was
  // started for, the first, and not to the one now shown.
  for (const char* button : {"Store", "StoreUnlock", "StoreFloors"}) Press(button);
  EXPECT_THAT(UnlockedCounts(), ElementsAre(1, 1, 1));
  session->Wait(5);
  EXPECT_THAT(UnlockedCounts(), ElementsAre(2, 1, 1));
  const auto& tiles = world().Find<ZemStoreController>()->_itemListings;
  EXPECT_EQ(std::ranges::count_if(tiles, [](const auto& tile) { return tile->borderImage->Enabled(); }), 1);

  // Four more spins take the second pack from one item to five. The sixth is the last left, so it
  // comes without a wait.
  for (int i = 0; i < 4; ++i) {
    Press("StoreUnlock");
    session->Wait(5);
  }
  EXPECT_EQ(session->LabelText("Done Text"), std::nullopt);
  session->Press("StoreUnlock");
  EXPECT_EQ(session->LabelText("Done Text"), "ALL COLLECTED");

  Restart(SceneId::Hideout);
  EXPECT_THAT(UnlockedCounts(), ElementsAre(2, 6, 1));
  EXPECT_THAT(prefs().Get(keys::kZemStoreItems),
              testing::StartsWith(R"({"ItemsData":[{"id":0,"isUnlocked":true,"unlockedPercentage":0,)"
                                  R"("unlockedCurrStep":0,"unlockedGoalStep":0},{"id":1,)"));
}

TEST_F(StoreTest, SkipsUnknownItemsAndFallsBackOnAMalformedState) {
  // Unknown id 99 is skipped and id 8, without a flag, stays locked. An id of the wrong type
  // discards the whole state, including the sound entry before it, and the defaults of one item in
  // each category return.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {R"({"ItemsData":[{"id":99,"isUnlocked":true},{"id":7,"isUnlocked":true},{"id":8}]})", {0, 1, 0}},
      {R"({"ItemsData":[{"id":7,"isUnlocked":true},{"id":"x"}]})", {1, 1, 1}},
      {"{", {1, 1, 1}}};
  for (const auto& [saved, counts] : cases) {
    prefs().Set(keys::kZemStoreItems, saved);
    Visit(2, 0);
    EXPECT_EQ(UnlockedCounts(), counts) << saved;
  }
}

}  // namespace
}  // namespace lf
