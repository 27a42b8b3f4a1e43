/*
 * Checks the level order, the currency totals, the wait for an ad and the list of controllers.
 * Each test adds one component to an empty world, sets its public fields before the first Step,
 * and then compares preferences, saved money, event values or log lines after each call.
 */
#include "frame/currency_controller.h"
#include "frame/level_controller.h"
#include "frame/zem_ad_checker.h"
#include "frame/zem_controllers.h"

#include <climits>
#include <set>

#include "frame/keys.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"

namespace lf {
namespace {

using testing::ElementsAre;
using StarterServices = EngineTest;

TEST_F(StarterServices, LevelsGoInOrderAndThenAtRandomButNeverTutorialOrTwiceRunning) {
  auto& levels = world.Create("Levels").Add<LevelController>();
  levels.numOfTutorialLevels = 1;
  levels.totalNumOfLevels = 4;
  Step();
  std::vector<int> played;
  // Starting from level 1, three completions give 2, 3 and 4, and the other 27 are drawn from
  // those same levels. The count ends at 1 + 30 = 31 and the money at 30 * 2.5 = 75.
  for (int i = 0; i < 30; ++i) {
    levels.OnLevelComplete(2.5);
    played.push_back(prefs.Get(keys::kCurrLevel));
  }
  EXPECT_THAT(std::span(played).first(3), ElementsAre(2, 3, 4));
  EXPECT_THAT(std::set(played.begin() + 3, played.end()), ElementsAre(2, 3, 4));
  EXPECT_EQ(std::ranges::adjacent_find(played), played.end());
  EXPECT_EQ(prefs.Get(keys::kCurrLevelFake), 31);
  EXPECT_EQ(saves.Get(keys::kMoney), 75);

  // With one level to draw from, it gives up redrawing.
  levels.numOfTutorialLevels = 3;
  prefs.Set(keys::kCurrLevel, 4);
  prefs.Set(keys::kCurrLevelFake, keys::kMostLevels);
  const LogRecorder log;
  levels.OnLevelComplete(0);
  EXPECT_EQ(log.lines.size(), 101U);
  EXPECT_EQ(prefs.Get(keys::kCurrLevelFake), keys::kMostLevels) << "the count went past what it keeps";

  engine.scenes.Register(4, [](World& scene) { scene.Create("Level Four"); });
  // The case that must not load comes first, since "Level Four" would already be there after a
  // load.
  for (const bool loads : {false, true}) {
    levels.shouldLoadLevels = loads;
    levels.Init();
    Step();
    EXPECT_EQ(world.FindByName("Level Four") != nullptr, loads);
  }
}

TEST_F(StarterServices, CurrencyIsSavedOnlyWhenTheLevelsAmountIsBanked) {
  prefs.Set(keys::kCurrency, 30);
  auto& currency = world.Create("Currency").Add<CurrencyController>();
  currency.startCurrentCurrencyAt0 = true;
  std::vector<int> early;
  std::vector<int> late;
  // This listener is added before the first Step and hears the starting total of 30, but nothing
  // later. The one added after the Step misses that 30 and hears the changes.
  currency.onTotalCurrencyChange.Listen(currency, [&](int total) { early.push_back(total); });
  Step();
  currency.onTotalCurrencyChange.Listen(currency, [&](int total) { late.push_back(total); });

  currency.AddToCurrentCurrency(5);
  // The total becomes 130 and is announced, but the stored amount stays at 30 until the level's 5
  // is added to it, giving 135. The level's amount is still 5 afterwards, which is what the next
  // call makes the total.
  currency.AddToTotalCurrency(100);
  EXPECT_EQ(prefs.Get(keys::kCurrency), 30);
  currency.AddCurrentLevelCurrencyToTotalCurrency();
  EXPECT_EQ(prefs.Get(keys::kCurrency), 135);
  currency.SetCurrCurrencyToTotalCurrency();
  EXPECT_EQ(prefs.Get(keys::kCurrency), 5);
  EXPECT_THAT(early, ElementsAre(30));
  EXPECT_THAT(late, ElementsAre(130, 135, 5));

  // Sums stop at the largest whole amount rather than wrapping round to a debt.
  currency.AddToCurrentCurrency(INT_MAX);
  currency.AddCurrentLevelCurrencyToTotalCurrency();
  EXPECT_EQ(prefs.Get(keys::kCurrency), INT_MAX);
}

TEST_F(StarterServices, TheAdCheckWaitsOnceUntilItIsStopped) {
  auto& checker = world.Create("Checker").Add<ZemAdChecker>();
  Object& ready = *(checker.toEnableIfAdAvaiable = world.Create("Ready"));
  checker.CheckAd();
  EXPECT_FALSE(ready.Active());
  checker.adAvaiable = true;
  Step();
  // The wait ended in the step above, so neither losing the ad nor asking again hides the object.
  checker.adAvaiable = false;
  checker.CheckAd();
  EXPECT_TRUE(ready.Active());

  // After this stop a new check hides the object and waits again. The second stop ends that wait,
  // so an ad that turns up later no longer shows it.
  checker.StopChecking();
  checker.CheckAd();
  checker.StopChecking();
  checker.adAvaiable = true;
  Step();
  EXPECT_FALSE(ready.Active());
}

TEST_F(StarterServices, ControllersAreListedAndNotInitialised) {
  struct Sample : IZemController {
    void Init() override { ADD_FAILURE(); }
  };
  const Ref<IZemController> active = world.Create("Active").Add<Sample>();
  world.Create("Inactive").Add<Sample>().object().SetActive(false);
  auto& list = world.Create("List").Add<ZemControllers>();
  // Loading twice must rebuild the list and not append to it, and the inactive object is left out.
  for (int load = 0; load < 2; ++load) list.Load();
  EXPECT_THAT(list.controllers, ElementsAre(active));

  const LogRecorder log;
  // The constructor itself writes the log line; with a null controller nothing follows the arrow.
  const IZemControllerAsset unset("Asset", nullptr);
  EXPECT_THAT(log.lines, ElementsAre("Asset--------->"));
}

}  // namespace
}  // namespace lf
