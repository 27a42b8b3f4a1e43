/*
 * Checks the shops on two levels. Prices and tables are tested as plain functions of level and
 * progress, including tables spoiled on purpose, and purchases are then made in the running
 * hideout, with money or by watching a video. The purchase tests compare stored levels and money
 * as well as labels, since a sale has to last beyond the panel that made it.
 */
#include <fstream>
#include <regex>

#include "hideout/hideout_fixture.h"
#include "hideout/shop_table.h"
#include "hideout/upgrade_data.h"
#include "platform/game_data.h"

namespace lf {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(ShopOffer, PricesFollowTheLevelTheTakeTheAttemptsAndTheMap) {
  using enum UpgradeType;
  // Progress is starting money, attempts and maps. Without starting money, level 2 costs 100 + 50
  // = 150. With 8000 it costs 8000 * 0.25 + 8000 * 0.3125 = 4500, and a sixth attempt brings that
  // to 2200. A first price of 2000 falls to 1000 for helpers by map 30 and rises to 3200 for the
  // alarm.
  const std::tuple<UpgradeType, int, ShopProgress, double> cases[] = {
      {helpers, 2, {0, 9, 12}, 150},   {damage, 2, {8000, 5, 3}, 4500},  {damage, 2, {8000, 6, 3}, 2200},
      {damage, 1, {8200, 0, 3}, 2000}, {helpers, 1, {8000, 0, 4}, 1600}, {helpers, 1, {8000, 0, 30}, 1000},
      {alarm, 1, {8000, 0, 10}, 2600}, {alarm, 1, {8000, 0, 30}, 3200}};
  for (const auto& [type, level, progress, price] : cases) {
    EXPECT_EQ((ShopOffer{type, 100, 50, 0.25f, 0.3125f}.Price(level, progress)), price);
  }
}

TEST(ShopTables, LeaveTheFirstMoneyToTheFirstHelperAndGiveNothingAway) {
  int offers = 0;
  for (const ShopTable& table : LoadShopTables()) {
    for (const ShopOffer& offer : table.offers) {
      ++offers;
      // The comparison works both ways: a helper must cost at most 500, and anything else must
      // cost more.
      EXPECT_EQ(offer.Price(1, {}) <= 500, offer.type == UpgradeType::helpers);
      // A low take with many attempts on a late map must not bring a price down to nothing.
      EXPECT_GT(offer.Price(1, {.startingMoney = 1000, .attempts = 6, .mapFake = 20}), 0);
    }
  }
  // Without the count, tables that loaded empty would pass the loops above.
  EXPECT_EQ(offers, 6);
}

TEST(ShopTables, AreRefusedWithThePlaceAndTheReason) {
  const std::string shipped = ReadGameData("shops.json");
  const TemporaryFolder folder;
  SetGameDataFolder(folder.Path());
  // A pattern, its replacement and a part of the expected message. The replacement strikes
  // wherever the pattern matches, so the second case spoils every start price and the first one is
  // reported.
  const std::array<const char*, 3> cases[] = {
      {"\"fireRate\"", "\"damage\"", "slots[1].type: is listed twice"},
      {"\"startPrice\": [0-9]+", "\"startPrice\": 0", "shops.json: shops[0].slots[0].startPrice"}};
  for (const auto& [sound, broken, reason] : cases) {
    std::ofstream(folder.Path() / "shops.json") << std::regex_replace(shipped, std::regex(sound), broken);
    EXPECT_THAT(LoadShopTables, testing::ThrowsMessage<DataError>(HasSubstr(reason)));
  }
  // The folder is set for the whole process, so it is put back for the tests that follow.
  SetGameDataFolder({});
}

TEST_F(HideoutTest, APurchaseRaisesBothLevelsTakesThePriceAndSurvivesARestart) {
  prefs().Set(keys::kAlarmFake, 3);
  // The 25 on top is what must be left, which shows that exactly the price was taken.
  const double price = LoadShopTables()[2].offers[0].startPrice;
  saves().Set(keys::kMoney, price + 25);
  Visit(0, 1);
  GoTo("alarmUpgrade Pad");
  EXPECT_EQ(
      session->LabelText("Alarm Title"),
      "警报延时\n<size=45>01:10<color=#F64A5F>s</color><color=#13C310> -> 01:25<color=#F64A5F>s</color>");
  Press("BuyAlarm");
  EXPECT_FALSE(session->CanPress("BuyAlarm"));
  session->Walk(0, -2);
  session->Wait(0.5f);
  EXPECT_EQ(session->LabelText("Alarm Title"), std::nullopt);

  Restart(SceneId::Hideout);
  // The two levels start apart, at 1 and 3, and each rises by one.
  EXPECT_EQ(prefs().Get(keys::kAlarm), 2);
  EXPECT_EQ(prefs().Get(keys::kAlarmFake), 4);
  EXPECT_EQ(saves().Get(keys::kMoney), 25);
}

// At the last level that a save holds the offer is bought out: it shows so, and takes no money.
TEST_F(HideoutTest, AnOfferAtTheLastLevelThatASaveHoldsIsBoughtOut) {
  prefs().Set(keys::kAlarm, keys::kMostLevels);
  prefs().Set(keys::kAlarmFake, keys::kMostLevels);
  prefs().Set(keys::kAlarmUpgrade, 2);
  saves().Set(keys::kMoney, keys::kMostMoney);
  Visit(0, 1);
  GoTo("alarmUpgrade Pad");
  EXPECT_EQ(session->LabelText("Alarm Price"), "MAX");
  EXPECT_FALSE(session->CanPress("BuyAlarm"));
  EXPECT_FALSE(session->CanPress("VideoAlarm"));
  // As a video watched to its end would.
  for (UpgradeData* shop : world().FindAll<UpgradeData>()) shop->Buy(UpgradeType::alarm);
  EXPECT_EQ(prefs().Get(keys::kAlarm), keys::kMostLevels);
  EXPECT_EQ(prefs().Get(keys::kAlarmFake), keys::kMostLevels);
  EXPECT_EQ(saves().Get(keys::kMoney), keys::kMostMoney);
}

TEST_F(HideoutTest, WhatIsTooDearIsSoldForAVideoThatIsWatchedToItsEnd) {
  saves().Set(keys::kMoney, 10);
  game().publisher.videosAvailable = false;
  Visit(0, 1);
  GoTo("gunUpgrade Pad");
  Press("VideoFireRate");
  EXPECT_FALSE(session->CanPress("CloseVideo"));
  EXPECT_EQ(session->LabelText("VideoFireRate Text"), std::nullopt);

  game().publisher.videosAvailable = true;
  // A video closed before its end earns nothing, so the level stays at 1.
  Press("VideoFireRate");
  Press("CloseVideo");
  EXPECT_EQ(prefs().Get(keys::kFireRate), 1);
  WatchVideo("VideoFireRate");
  EXPECT_EQ(session->LabelText("FireRate Title"), "射速\n<size=40>等级 2");
  EXPECT_EQ(prefs().Get(keys::kDamage), 1);
  EXPECT_EQ(saves().Get(keys::kMoney), 10);
  EXPECT_THAT(session->TakeNews().publisher, Contains(HasSubstr("FireRateUpgrade")));
}

}  // namespace
}  // namespace lf
