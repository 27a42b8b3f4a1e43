/*
 * Checks the data and arithmetic behind a heist: the wave table's error messages, the record of a
 * map's first attempt, the pricing of valuables and the blend of strafing animations. The zone
 * tests share one pattern, in which LoadOrStart writes a record into the preferences, the upgrade
 * levels or the record are changed, and a second call shows whether the record was kept or
 * replaced.
 */
#include <fmt/format.h>

#include "actors/body/strafe_blend.h"
#include "actors/loot/valuables_price.h"
#include "frame/keys.h"
#include "heist/level_data.h"
#include "heist/zone_data.h"
#include "platform/culture.h"
#include "support/engine_test.h"

namespace lf {
namespace {

using testing::HasSubstr;

TEST(WaveTable, WhatAHeistCouldNotRunIsRefusedWithItsPlace) {
  const std::string good = R"({"waves": [[{"regular": 1}]]})";
  const struct {
    std::string lastStep, message;
  } cases[] = {
      {R"({"waves": []})", "waves.json: steps[2].waves: must not be empty"},
      {R"({"waves": [[{"big": 0}]]})", "steps[2].waves[0]: a wave without enemies"},
      {R"({"waves": [[{"regular": -1}]]})", "steps[2].waves[0][0].regular: must be from 0 to 50"},
      {R"({"waves": [[{"regulars": 1}]]})", "unknown key \"regulars\""},
      {R"({"waves": )", "waves.json: parse error at line 1"},
  };
  for (const auto& bad : cases) {
    // Two good steps come first, so a message that says steps[2] proves that the place is counted
    // and not fixed. Doubled braces are fmt's way of writing a single one.
    const std::string text = fmt::format(R"({{"steps": [{},{},{}]}})", good, good, bad.lastStep);
    // Parsing belongs inside the lambda, because the case of broken JSON already throws there.
    EXPECT_THAT([&] { ReadLevelData(DataNode::Parse(text, "waves.json")); },
                testing::ThrowsMessage<DataError>(HasSubstr(bad.message)));
  }
}

TEST(ZoneData, IsFixedAtAMapsFirstAttemptUnlessItsRecordIsUnsound) {
  Preferences prefs;
  // With no upgrades stored, this is 2 * 0.575 / 0.48 = 2.396.
  EXPECT_NEAR(ZoneData::LoadOrStart(prefs).DPS, 2.396, 0.001);
  const std::string record = prefs.Get(keys::kStartZoneData);
  // A record started at this level would have a damage of 1.25. Reading 0.575 therefore means that
  // the old record was kept, and 1.25 in the checks below that it was replaced.
  prefs.Set(keys::kDamageFake, 10);
  EXPECT_FLOAT_EQ(ZoneData::LoadOrStart(prefs).damage, 0.575f);

  // Any gun that the upgrades give is kept; another map's record, broken text, or a gun that no upgrade
  // gives, such as one that fires ten billion times a second, is not.
  for (const int level : {1, 7, 20, 21, 1000, keys::kMostLevels}) {
    Preferences upgraded;
    upgraded.Set(keys::kDamageFake, level);
    upgraded.Set(keys::kFireRateFake, level);
    const ZoneData first = ZoneData::LoadOrStart(upgraded);
    upgraded.Set(keys::kDamageFake, 3);
    upgraded.Set(keys::kFireRateFake, 3);
    // Exact equality is meant: the numbers must survive being written as text and read back
    // without loss.
    EXPECT_EQ(ZoneData::LoadOrStart(upgraded).damage, first.damage) << level;
    EXPECT_EQ(ZoneData::LoadOrStart(upgraded).fireRate, first.fireRate) << level;
  }
  // Some of these are consistent in themselves: in "0;0.6;0.48;2;2.5;2.5" the rate is right, as 2
  // * 0.6 / 0.48 = 2.5, but no upgrade gives a damage of 0.6. The last two have a valid gun and a
  // wrong rate, in both fields or only in the final one.
  for (const char* unsound :
       {"1;1;1;2;1;1", "x;1;1;2;1;1", "0;1;1;2;1", "0;1;0;2;1;1", "0;1;1;2;nan;1", "0;1x;1;2;1;1",
        "0;1;0.0000000001;4;0.01;0.01", "0;0.6;0.48;2;2.5;2.5", "0;0.575;0.6;2;1.9166666;1.9166666",
        "0;0.575;0.48;2;9;9", "0;0.575;0.48;2;2.3958333;9"}) {
    prefs.Set(keys::kStartZoneData, unsound);
    EXPECT_FLOAT_EQ(ZoneData::LoadOrStart(prefs).damage, 1.25f) << unsound;
  }
  prefs.Set(keys::kStartZoneData, record);
  // Records are read and written with the current culture's decimal separator, so the one with
  // points is refused here and its successor has commas.
  const CultureScope comma({.decimalSeparator = ','});
  EXPECT_FLOAT_EQ(ZoneData::LoadOrStart(prefs).damage, 1.25f);
  EXPECT_THAT(prefs.Get(keys::kStartZoneData), testing::StartsWith("0;1,25;0,48;2;"));
}

TEST(ZoneData, FireRateStopsAtATenthOfASecondExactly) {
  const struct {
    int level;
    float fireRate;
    const char* recorded;
  } cases[] = {
      {1, 0.48f, "0.48"}, {4, 0.42f, "0.42"}, {19, 0.12f, "0.12"}, {20, 0.1f, "0.1"}, {30, 0.1f, "0.1"}};
  // The interval is 0.5 - 0.02 * level and not less than 0.1: level 4 gives 0.42, and level 20
  // reaches the limit. It is compared exactly, because a float one step off would also be recorded
  // with a longer tail of digits than "0.42".
  for (const auto& [level, fireRate, recorded] : cases) {
    Preferences prefs;
    prefs.Set(keys::kFireRateFake, level);
    EXPECT_EQ(ZoneData::LoadOrStart(prefs).fireRate, fireRate) << level;
    EXPECT_THAT(prefs.Get(keys::kStartZoneData), HasSubstr(std::string(";") + recorded + ";")) << level;
  }
}

// Earlier versions worked the interval out in float, and the record of a map's first attempt is kept
// for the attempts that follow; so is one a float step from today's.
TEST(ZoneData, KeepsTheRecordsThatEarlierVersionsWrote) {
  const Culture& culture = Culture::Current();
  // Builds a record whose rate fits the given interval, so that the interval alone decides. A
  // refused record is replaced by one for an unupgraded gun, with 0.48, and the comparison fails.
  const auto kept = [&](float fireRate) {
    const float damage = 0.575f;
    const float dps = ZoneData::Dps(damage, fireRate);
    Preferences prefs;
    prefs.Set(keys::kStartZoneData,
              fmt::format("0;{};{};2;{};{}", culture.Format(damage), culture.Format(fireRate),
                          culture.Format(dps), culture.Format(dps)));
    return ZoneData::LoadOrStart(prefs).fireRate == fireRate;
  };
  for (const int level : {4, 13, 15, 18, 19, 20}) {
    // Has to stay in float: the rounding of these very operations is what is tested.
    const float earlier = std::max(0.5f - 0.02f * static_cast<float>(level), 0.1f);
    EXPECT_TRUE(kept(earlier)) << level << ": " << culture.Format(earlier);
  }
  Preferences today;
  today.Set(keys::kFireRateFake, 7);
  const float interval = ZoneData::LoadOrStart(today).fireRate;
  for (const float step : {std::nextafter(interval, 1.0f), std::nextafter(interval, 0.0f)})
    EXPECT_TRUE(kept(step));
  // Two float steps away is already too far, so the tolerance is one step on either side.
  EXPECT_FALSE(kept(std::nextafter(std::nextafter(interval, 1.0f), 1.0f)));
}

TEST(Pricing, ScalesToTheLastTakeAndRoundsHalvesToEvenHundreds) {
  using Grade = GameController::ValuablesPrice;
  World world(1);
  Object& group = world.Create("Valuables");
  for (const Grade grade : {Grade::lowMedium, Grade::medium, Grade::mediumLoot, Grade::high}) {
    group.AddChild("Valuable").Add<ValuablesPrice>().price = grade;
  }
  const auto worths = [&] {
    std::vector<double> all;
    for (const auto* price : group.FindAllBelow<ValuablesPrice>()) all.push_back(price->worth);
    return all;
  };
  // A last take of 1000 times 2.5 gives 2500 to share out by grade in parts of 15, 25, 10 and 50
  // percent. That makes 375, 625, 250 and 1250; the last two are halves and go to the even
  // hundreds 200 and 1200. The worths add up to 2400, while the unrounded 2500 is returned.
  EXPECT_EQ(PriceValuables(group, 1000, 2.5), 2500);
  EXPECT_THAT(worths(), testing::ElementsAre(400, 600, 200, 1200));
  // After a take of 0 the total is 2000 rather than nothing.
  EXPECT_EQ(PriceValuables(group, 0, 2.5), 2000);
  EXPECT_THAT(worths(), testing::ElementsAre(300, 500, 200, 1000));
}

TEST(StrafeBlend, WeighsEachValueByItsOwnAxisOfTravel) {
  const Vec3 diagonal = Normalized({1, 0, 1});
  // The expected values fit a product of two factors: how far the travel agrees with the facing's
  // own axis, and how much of it lies along the world axis. Diagonal travel facing forward gives
  // 0.707 * 0.707 = 0.5 for both; forward travel facing diagonally gives 0.707 * 1 forward and 0
  // to the side. Travelling forward while facing right gives 0 twice.
  const struct {
    Vec3 travel, facing;
    float side, forward;
  } cases[] = {{kRight, kForward, 1, 0},
               {diagonal, kForward, 0.5f, 0.5f},
               {kForward, diagonal, 0, 0.707f},
               {kForward, kRight, 0, 0}};
  for (const auto& [travel, facing, side, forward] : cases) {
    StrafeBlend blend;
    blend.Strafe(travel, facing, 10);
    EXPECT_NEAR(blend.side, side, 0.001);
    EXPECT_NEAR(blend.forward, forward, 0.001);
  }
}

}  // namespace
}  // namespace lf
