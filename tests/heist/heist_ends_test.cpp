/*
 * Plays heists to their different ends, by winning, escaping or dying, and compares what is left
 * behind: saved money and numbers, reported events, ads shown and the buttons on the end screen.
 * Saved numbers that matter to a test are set before the map starts, then PlayUntil plays until a
 * condition holds or the time runs out. Some tests shorten the way by writing to the running heist
 * directly. The amount that crew().moneyExported has reached is the measure against which the
 * saved money is checked.
 */
#include <climits>

#include "actors/crew/companion_health.h"
#include "actors/enemies/enemy_movement.h"
#include "actors/enemies/enemy_spawner.h"
#include "actors/loot/loot.h"
#include "actors/loot/painting.h"
#include "actors/loot/statue.h"
#include "actors/player/player_health.h"
#include "actors/weapons/tracer.h"
#include "engine/ui/image.h"
#include "support/heist_test.h"

namespace lf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(HeistTest, StealingEverythingAndWinningTheFinalBattleCompletesTheMap) {
  prefs().Set(keys::kFireRate, 4);
  prefs().Set(keys::kLevel, 2);
  StartMap(17, 8, 30);
  // Counted before play begins and compared again after the win, so a tracer that firing added to
  // the pool or took from it for good would show up.
  const size_t tracers = BulletPool::instance()->object().Children().size();
  int mostCarriers = 0;
  // The number of carriers has to be sampled while a statue is on its way out, so this hook keeps
  // the highest value seen across the frames.
  session->afterFrame = [&] {
    for (const Statue* statue : world().FindAll<Statue>()) {
      if (statue->movement->exporting) mostCarriers = std::max(mostCarriers, statue->companionAmount);
    }
  };
  ASSERT_TRUE(PlayUntil([&] { return heist().finalBattle; }, 480));
  EXPECT_EQ(session->LabelText("Timer"), "00:00");
  EXPECT_GE(mostCarriers, 2);
  // No wave comes once the final battle has begun.
  const int waveSize = heist().enemySpawner->enemies;
  bool waveCame = false;
  session->afterFrame = [&] { waveCame |= heist().enemySpawner->enemies != waveSize; };
  ASSERT_TRUE(PlayUntil([&] { return heist().levelCompleted; }));
  // The hook reads heist() each frame, so it comes off before the frames that lead out to the
  // hideout.
  session->afterFrame = nullptr;
  EXPECT_FALSE(waveCame);
  EXPECT_EQ(BulletPool::instance()->object().Children().size(), tracers);

  // The purse grows by exactly what was delivered, while kStartingMoney holds that amount by
  // itself, without kMoneyBefore.
  EXPECT_EQ(saves().Get(keys::kMoney), kMoneyBefore + crew().moneyExported);
  EXPECT_EQ(saves().Get(keys::kStartingMoney), crew().moneyExported);
  // After map 17 kMap goes round to 1 while kMapFake counts on to 18. The kLevel of 2 and
  // kFireRate of 4 set at the start must be gone too, back at 0 and 1.
  const std::pair<IntKey, int> expected[] = {
      {keys::kMap, 1},        {keys::kMapFake, 18},     {keys::kAttempt, 0},
      {keys::kLevel, 0},      {keys::kAlarm, 1},        {keys::kFireRate, 1},
      {keys::kGunUpgrade, 1}, {keys::kAlarmUpgrade, 1}, {keys::kDamageFake, 100}};
  for (const auto& [key, value] : expected) EXPECT_EQ(prefs().Get(key), value) << key.name;
  EXPECT_EQ(prefs().Get(keys::kStartZoneData), "");
  // The level name counts maps from one and pads to three digits, so 17 reads 018, whereas the
  // zone event below keeps the plain 17.
  EXPECT_EQ(Calls("gameStarted").at(0)["level"], "Level 018 - Attempt 002");
  EXPECT_EQ(Calls("customEvent").at(0)["name"], "ZoneComplete_17");
  // The reason tells the endings apart: 0 for a completed map here, 1 for an escape and 2 for a
  // death in the tests below.
  EXPECT_EQ(Calls("gameFinished").at(0)["gameEndReason"], 0);

  session->Wait(2);
  EXPECT_EQ(session->LabelText("Survivors"), fmt::format("{} 帮手幸存", prefs().Get(keys::kHelpers)));
  Press("Continue");
  EXPECT_TRUE(ReachesHideout());
  EXPECT_THAT(Placements("interstitial"), ElementsAre("LevelComplete"));
}

// The player stands in the middle, the helpers shrink toward the ends of the row, and the lost ones
// there are grey.
TEST_F(HeistTest, TheCrewRowGreysTheLostHelpersAtItsEnds) {
  StartMap(1, 4);
  // The index climbs while helpers die, so the loop relies on the list keeping its dead: were they
  // dropped at once, at(2) would be out of range.
  for (size_t i = 0; i < 3; ++i) crew().companions.at(i)->Get<CompanionHealth>().TakeDamageBullet(1000);
  session->Wait(0.1f);
  heist().imagesStolen = heist().paintingCount;
  heist().Escape();
  const Object& row = *heist().deadUIHolder;
  ASSERT_EQ(row.ChildCount(), 5);
  const Color grey{0.5f, 0.5f, 0.5f, 1};
  // Four helpers and the player make five places, with the player at 2, whose blank entry is
  // skipped. Three are lost, so the grey fills both ends and then place 3, leaving the survivor
  // beside the player at place 1.
  const struct {
    float scale;
    Color tint;
  } helpers[] = {{0.9f, grey}, {1, kWhite}, {}, {1, grey}, {0.9f, grey}};
  for (int i = 0; i < row.ChildCount(); ++i) {
    if (i == 2) continue;
    const Object& icon = row.Child(i).Child(0);
    EXPECT_NEAR(icon.LocalScale().x, helpers[static_cast<size_t>(i)].scale, 1e-5f) << i;
    EXPECT_EQ(icon.Get<Image>().color, helpers[static_cast<size_t>(i)].tint) << i;
  }
}

// Far out in a long row an icon keeps a tenth of its size, rather than vanishing and turning inside out.
TEST_F(HeistTest, TheIconsOfALongCrewRowShrinkToNoLessThanATenth) {
  StartMap(1, 24);
  heist().imagesStolen = heist().paintingCount;
  heist().Escape();
  const Object& row = *heist().deadUIHolder;
  ASSERT_EQ(row.ChildCount(), 25);
  // With 25 places the player is at 12. An icon d places away has scale 1 - 0.1 * (d - 1): place 3
  // is 9 away and gets 0.2, place 2 gets 0.1. Places 1 and 0 would come to 0 and -0.1, so the
  // floor of 0.1 holds them.
  const std::pair<int, float> scales[] = {{0, 0.1f},  {1, 0.1f},  {2, 0.1f},  {3, 0.2f},
                                          {21, 0.2f}, {22, 0.1f}, {23, 0.1f}, {24, 0.1f}};
  for (const auto& [place, scale] : scales)
    EXPECT_NEAR(row.Child(place).Child(0).LocalScale().x, scale, 1e-5f) << place;
}

TEST_F(HeistTest, EscapeAfterTheAlarmKeepsTheTakeAndOffersToDoubleIt) {
  StartMap(3, 1);
  ASSERT_TRUE(PlayUntil([&] { return heist().escaped; }));
  const double take = crew().moneyExported;
  ASSERT_GT(take, 0);
  // The take is already saved at the escape, before any button is pressed, so quitting on the end
  // screen would not cost it.
  EXPECT_EQ(saves().Get(keys::kMoney), kMoneyBefore + take);
  EXPECT_EQ(prefs().Get(keys::kMap), 3);
  EXPECT_EQ(prefs().Get(keys::kLevel), 1);
  EXPECT_EQ(prefs().Get(keys::kGunUpgrade), 1);
  // The saved count does not drop below 1, even if the last helper was lost on the way.
  EXPECT_EQ(prefs().Get(keys::kHelpers), std::max(crew().HelperCount(), 1));
  const nlohmann::json finish = Calls("gameFinished").at(0);
  EXPECT_EQ(finish["success"], true);
  EXPECT_EQ(finish["gameEndReason"], 1);
  EXPECT_EQ(finish["objectivesLeft"], heist().paintingCount - heist().imagesStolen);

  // A video closed early pays nothing but leaves the button usable. With a take of 300 the gain
  // stays 300 after the first press and becomes 600 after the second, and both presses are listed
  // as rewarded placements.
  Press("Double Money");
  Press("CloseVideo");
  session->Wait(1);
  EXPECT_EQ(saves().Get(keys::kMoney), kMoneyBefore + take);
  Press("Double Money");
  EXPECT_TRUE(ReachesHideout());
  EXPECT_EQ(saves().Get(keys::kMoney), kMoneyBefore + 2 * take);
  EXPECT_THAT(Placements("interstitial"), ElementsAre("LevelWin"));
  EXPECT_THAT(Placements("rewardedVideo"), ElementsAre("DoubleMoneyWinScreen", "DoubleMoneyWinScreen"));
}

TEST_F(HeistTest, LostPaintingRaisesTheAlarmWithTheLastDelivery) {
  StartMap(1, 5, 30);
  // Finds a helper that holds a painting but is not yet delivering it, or null if there is none.
  // Killing one that is already exporting would not test a painting lost on the way.
  const auto carrier = [&]() -> CompanionMovement* {
    for (CompanionMovement* helper : world().FindAll<CompanionMovement>()) {
      if (helper->carryingPainting && !helper->exporting) return helper;
    }
    return nullptr;
  };
  ASSERT_TRUE(PlayUntil([&] { return carrier() != nullptr; }));
  carrier()->object().Get<CompanionHealth>().TakeDamageBullet(10);
  ASSERT_TRUE(PlayUntil([&] { return heist().escaped; }));
  // The painting that fell with its carrier can no longer be stolen, so the heist ends in an
  // escape with one objective left instead of a final battle, and kMapFake stays on the same map.
  EXPECT_EQ(heist().destroyedPaintings, 1);
  EXPECT_FALSE(heist().finalBattle);
  EXPECT_EQ(saves().Get(keys::kMoney), kMoneyBefore + crew().moneyExported);
  EXPECT_EQ(prefs().Get(keys::kLevel), 1);
  EXPECT_EQ(Calls("gameFinished").at(0)["objectivesLeft"], 1);
  EXPECT_EQ(prefs().Get(keys::kHelpers), 4);
  EXPECT_EQ(prefs().Get(keys::kMapFake), 1);
}

TEST_F(HeistTest, DeathPaysWhatWasDeliveredWhenTheOfferRunsOut) {
  prefs().Set(keys::kLevel, 2);
  StartMap(1, 2);
  ASSERT_TRUE(PlayUntil([&] { return crew().moneyExported > 0; }));
  KillPlayer();
  // Dead, but still in the crew's lists until a revive that never comes.
  crew().LivingHelpers().at(0)->Get<CompanionHealth>().TakeDamageBullet(10);
  // The offer is still open 3.8 seconds after the death and nothing is paid yet. By 4.1 seconds it
  // has run out, and the take is saved.
  session->Wait(3.8f);
  EXPECT_TRUE(session->CanPress("Revive"));
  EXPECT_EQ(saves().Get(keys::kMoney), kMoneyBefore);
  session->Wait(0.3f);

  const double take = crew().moneyExported;
  EXPECT_EQ(saves().Get(keys::kMoney), kMoneyBefore + take);
  // A death lowers kLevel by one: 2 becomes 1 here, and 4 becomes 3 in the test of the cut wave.
  EXPECT_EQ(prefs().Get(keys::kLevel), 1);
  EXPECT_EQ(prefs().Get(keys::kHelpers), 1);
  EXPECT_EQ(prefs().Get(keys::kHealthUpgrade), 1);
  EXPECT_EQ(Calls("gameFinished").at(0)["gameEndReason"], 2);
  Press("Double Money");
  EXPECT_TRUE(ReachesHideout());
  EXPECT_EQ(saves().Get(keys::kMoney), kMoneyBefore + 2 * take);
  EXPECT_THAT(Placements("interstitial"), ElementsAre("LevelFailed"));
}

TEST_F(HeistTest, DeathWithNoHelperAliveOffersNoRevive) {
  StartMap(1, 0);
  session->Wait(1);
  KillPlayer();
  session->Wait(0.3f);
  EXPECT_FALSE(session->CanPress("Revive"));
  // With no revive to wait for, the heist is reported within 0.3 seconds of the death rather than
  // after the offer's four.
  EXPECT_EQ(Calls("gameFinished").size(), 1u);
}

struct CutWaveTest : HeistTest, testing::WithParamInterface<int> {};

// The parameter is how many enemies are out when the player dies. The wave that the death cut short never
// completes: no wave follows it and the clock stays where the revive put it, but everything can still be
// stolen, and the final battle still comes.
TEST_P(CutWaveTest, AfterAReviveTheCutWaveNeverEndsAndTheClockStaysFrozen) {
  prefs().Set(keys::kLevel, 4);
  StartMap(1, 2, 5);
  session->Wait(5);
  // Enemies that stand on the map before the wave are counted first, so that subtracting them
  // later leaves the wave's own.
  const size_t placed = world().FindAll<EnemyMovement>().size();
  session->WaitUntil([&] { return world().FindAll<EnemyMovement>().size() >= placed + GetParam(); }, 20);
  KillPlayer();
  const float clock = heist().timer;
  session->Wait(1);
  Press("Revive");
  ASSERT_TRUE(session->WaitUntil([&] { return !heist().escaped; }, 5));
  const auto& health = heist().player->Get<PlayerHealth>();
  EXPECT_EQ(health.health, health.maxHealth);
  // The revive adds ten seconds to the clock as it stood at the death; the second spent dead is
  // not taken off.
  EXPECT_NEAR(heist().timer, clock + 10, 0.1);

  const float frozen = heist().timer;
  const int waveSize = heist().enemySpawner->enemies;
  const int out = static_cast<int>(world().FindAll<EnemyMovement>().size() - placed);
  // If the whole wave were already out, the death would have cut nothing short and the rest of the
  // test would prove nothing.
  ASSERT_LT(out, waveSize);
  // Once those that came out are dead, a normal wave's successor would have 15 more seconds to
  // appear. With none out the condition holds at once.
  session->WaitUntil([&] { return heist().enemySpawner->enemiesKilled >= out; }, 30);
  session->Wait(15);
  EXPECT_EQ(session->LabelText("Wave Completed"), std::nullopt);
  EXPECT_EQ(heist().enemySpawner->enemies, waveSize) << "another wave came";
  EXPECT_EQ(heist().timer, frozen);
  EXPECT_THAT(Calls("gameFinished"), IsEmpty());
  ASSERT_TRUE(PlayUntil([&] { return heist().finalBattle; }));

  // This second death gets no offer, and although the player has died twice the heist is reported
  // once.
  KillPlayer();
  session->Wait(0.3f);
  EXPECT_FALSE(session->CanPress("Revive"));
  ASSERT_EQ(Calls("gameFinished").size(), 1u);
  EXPECT_EQ(Calls("gameFinished").at(0)["gameEndReason"], 2);
  EXPECT_EQ(saves().Get(keys::kMoney), kMoneyBefore + crew().moneyExported);
  EXPECT_EQ(prefs().Get(keys::kLevel), 3);
  EXPECT_THAT(Placements("rewardedVideo"), ElementsAre("Revive"));
}
// With 0 the player dies before a wave enemy is out; with 2 the wave has begun to appear but is
// not complete.
INSTANTIATE_TEST_SUITE_P(InCountdownAndInSpawning, CutWaveTest, testing::Values(0, 2));

TEST_F(HeistTest, ReviveAfterTheAlarmUnlocksTheLootButBringsBackNeitherClockNorWaves) {
  StartMap(1, 2);
  session->Wait(3);
  // So little time is left that a single step runs the clock out and raises the alarm.
  heist().timer = 0.01f;
  session->Step();
  ASSERT_TRUE(heist().gameOver);
  const int waveSize = heist().enemySpawner->enemies;
  KillPlayer();
  Press("Revive");
  ASSERT_TRUE(session->WaitUntil([&] { return !heist().escaped; }, 5));
  session->Wait(5);
  EXPECT_EQ(heist().enemySpawner->enemies, waveSize) << "a wave came after the alarm";
  // Unlike a revive before the alarm, this one adds no ten seconds: the clock stays at zero.
  EXPECT_EQ(heist().timer, 0);
  EXPECT_THAT(session->LabelText("Timer"), testing::Optional(testing::StartsWith("00:00")));
  EXPECT_TRUE(world().Find<Painting>()->canBePicked);
}

TEST_F(HeistTest, AlarmGoesOffAtOnceWhenOnlyStatuesTooHeavyForTheCrewAreLeft) {
  // One helper cannot lift what is left, so the alarm must go off and zero the clock; two can
  // still carry a statue, so the heist must go on.
  for (const auto& [helpers, alarm] : {std::pair{1, true}, std::pair{2, false}}) {
    StartMap(2, helpers);
    session->Step();
    for (Painting* painting : world().FindAll<Painting>()) painting->object().Destroy();
    for (Loot* loot : world().FindAll<Loot>()) loot->object().Destroy();
    session->Wait(0.1f);
    EXPECT_EQ(heist().gameOver, alarm) << helpers;
    EXPECT_EQ(heist().timer == 0, alarm) << helpers;
  }
}

TEST_F(HeistTest, NothingIsCountedOnceTheMoneyIsSaved) {
  StartMap(1, 1);
  session->Wait(3);
  // The helpers are killed first so that none of them can make a delivery of its own after the
  // escape.
  for (const Ref<Object>& helper : crew().LivingHelpers())
    helper->Get<CompanionHealth>().TakeDamageBullet(10);
  Press("Escape");
  const float clock = heist().timer;
  // From here on, things that would normally count are tried after the end: standing on loot, a
  // stolen painting and a late payment of 500.
  heist().player->SetPosition(Flat(world().Find<Loot>()->object().Position()) + kUp);
  heist().StoleImage();
  crew().ExportMoney(500, "late delivery");
  session->Wait(5);
  EXPECT_EQ(crew().moneyExported, 0);
  EXPECT_EQ(heist().timer, clock);
  EXPECT_EQ(session->LabelText("Collected"), fmt::format("0/{}", heist().paintingCount));
  EXPECT_EQ(world().GetByName("Cover").LocalScale().x, -1);
  EXPECT_FALSE(session->CanPress("Double Money"));
}

TEST_F(HeistTest, NoSavedNumberIndexesOutsideAList) {
  // The values lie just below zero, just past map 17, and at both ends of int, where adding or
  // subtracting one would overflow.
  for (const int number : {INT_MIN, -1, 18, INT_MAX}) {
    prefs().Set(keys::kTutorial, 1);
    for (const IntKey& key : {keys::kMap, keys::kMapFake, keys::kLevel, keys::kAttempt})
      prefs().Set(key, number);
    // StartMap would choose the map itself, so the plain Start is used to let the bad numbers
    // through to the heist, its ending and the hideout.
    Start(SceneId::Heist);
    heist().Escape();
    Press("Continue");
    EXPECT_TRUE(ReachesHideout()) << number;
  }
}

}  // namespace
}  // namespace lf
