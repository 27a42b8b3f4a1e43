/*
 * Plays heists step by step and checks three things: how long valuables take to be picked up, how
 * a carried painting is handed over at the export zone, and when the escape button is offered. A
 * test starts a map, places the player or sends a helper, steps the session, and then reads
 * sliders and flags back. The loot tests share helpers for finding, approaching and timing a
 * valuable. The hand-over tests first wait until a helper carries a painting, since only then is
 * there something to hand over.
 */
#include "actors/loot/loot.h"
#include "actors/crew/companion_health.h"
#include "actors/loot/export.h"
#include "actors/loot/painting.h"
#include "actors/loot/statue.h"
#include "frame/global_events.h"
#include "frame/parameters.h"
#include "support/heist_test.h"

namespace lf {
namespace {

// Map 2 has paintings of both kinds, loose loot, and a statue for two.
constexpr int kMapWithEverything = 2;

class LootTest : public HeistTest {
 protected:
  void SetUp() override {
    StartMap(kMapWithEverything, 3);
    GlobalEvents::onGameEnd.Raise();
  }

  // An empty `wanted` accepts the first valuable found. Having no match throws rather than
  // returning null, so callers can bind a reference without checking it.
  template <class Kind>
  Kind& First(const std::function<bool(const Kind&)>& wanted = {}) {
    for (Kind* valuable : world().FindAll<Kind>()) {
      if (!wanted || wanted(*valuable)) return *valuable;
    }
    throw std::runtime_error("no such valuable on the map");
  }

  Painting& OneSided() {
    return First<Painting>([](const Painting& painting) { return !painting.allDirections; });
  }

  /// Puts the player within reach, on the side of smaller z unless `behind`.
  void StandAt(const Valuable& valuable, bool behind = false) {
    const Vec3 at = valuable.object().Position() + kForward * (behind ? 1.5f : -1.5f);
    // Only x and z follow the valuable; the player keeps his own height.
    heist().player->SetPosition({at.x, heist().player->Position().y, at.z});
  }
  // Relies on the steal point lying out of reach of the valuable under test, so that its timer
  // drains.
  void StandAway() { heist().player->SetPosition(heist().steal->Position()); }

  /// Seconds of standing until the valuable is taken.
  float SecondsToTake(Valuable& valuable) {
    StandAt(valuable);
    float seconds = 0;
    // The cap of 5 seconds ends the loop for a valuable that is never taken; the caller's
    // comparison then fails instead of the test hanging.
    while (!valuable.picked && seconds < 5) {
      session->Step();
      seconds += kFixedStep;
    }
    return seconds;
  }
};

TEST_F(LootTest, EachKindIsTakenAfterItsOwnTime) {
  const struct {
    const char* kind;
    Valuable* valuable;
    float seconds;
  } cases[] = {{"painting", &First<Painting>(), 1.2f},
               {"loose loot", &First<Loot>(), 0.75f},
               {"statue", &First<Statue>([](const Statue& statue) { return statue.carryAmount <= 3; }), 2}};
  for (const auto& [kind, valuable, seconds] : cases) {
    // One step more than the nominal time is expected, because a full timer is acted on in the
    // step after it fills. The tolerance accepts from half a step early to two and a half steps
    // late.
    EXPECT_NEAR(SecondsToTake(*valuable), seconds + kFixedStep, 1.5f * kFixedStep) << kind;
  }
}

TEST_F(LootTest, ATimerLeftHalfFullDrainsThreeTimesAsFastAsItFilled) {
  for (Valuable* valuable :
       {static_cast<Valuable*>(&First<Painting>()), static_cast<Valuable*>(&First<Loot>())}) {
    StandAt(*valuable);
    // Stays below the 0.75 seconds of loose loot and the 1.2 of a painting, so neither is taken.
    session->Wait(0.6f);
    EXPECT_NEAR(valuable->slider->value, 0.6f, 0.02f);
    StandAway();
    // Draining at three times the speed removes 0.45 in 0.15 seconds and leaves 0.15. The next 0.1
    // seconds could remove 0.3, so the value must stop at exactly 0.
    session->Wait(0.15f);
    EXPECT_NEAR(valuable->slider->value, 0.15f, 0.03f);
    session->Wait(0.1f);
    EXPECT_EQ(valuable->slider->value, 0);
    EXPECT_FALSE(valuable->picked);
  }
}

TEST_F(LootTest, APaintingWaitsForAFreeHelper) {
  // Loops over a copy, so a death that changes the crew's list cannot disturb the iteration.
  for (const Ref<Object>& helper : std::vector(crew().companions))
    helper->Get<CompanionHealth>().TakeDamageBullet(1000);
  session->Step();
  Painting& painting = First<Painting>();
  StandAt(painting);
  // Longer than the 1.2 seconds a painting needs, so a slider at 0 means that its timer never
  // started.
  session->Wait(2);
  EXPECT_EQ(painting.slider->value, 0);
  EXPECT_FALSE(painting.picked);
  EXPECT_LT(SecondsToTake(First<Loot>()), 1);
}

// A one-sided painting fills only while the player stands on its side, and a full one is taken wherever
// the player stands in reach.
TEST_F(LootTest, AOneSidedPaintingFillsOnlyFromItsOwnSide) {
  Painting& painting = OneSided();
  StandAt(painting, true);
  session->Wait(1);
  EXPECT_EQ(painting.slider->value, 0);

  StandAt(painting);
  session->Wait(0.6f);
  StandAt(painting, true);
  // From the wrong side, but within reach, the timer neither fills nor drains, hence the exact
  // comparison below.
  const float held = painting.slider->value;
  session->Wait(1);
  EXPECT_EQ(painting.slider->value, held);

  // Stops between the step that fills the timer and the step that takes the painting. Only in that
  // gap can the player change sides with a full timer.
  StandAt(painting);
  while (painting.slider->value < painting.carryTime) session->Step();
  ASSERT_FALSE(painting.picked);
  StandAt(painting, true);
  session->Step();
  EXPECT_TRUE(painting.picked);
}

class HandOverTest : public HeistTest, public testing::WithParamInterface<std::pair<int, float>> {};

TEST_P(HandOverTest, TakesLessTimeWithEachLevelOfStealingSpeed) {
  const auto [level, seconds] = GetParam();
  // Stored before the map starts, so the level applies whether it is read at the start or later.
  prefs().Set(keys::kStealingSpeedFake, level);
  StartMap(1, 1);
  GlobalEvents::onGameEnd.Raise();
  CompanionMovement& helper = crew().companions.at(0)->Get<CompanionMovement>();
  crew().FindClosest(world().Find<Painting>()->object());
  ASSERT_TRUE(session->WaitUntil([&] { return helper.carryingPainting; }, 20));

  heist().player->SetPosition(world().Find<Export>()->object().Position());
  float waited = 0;
  // The limit is twice the longest expected time, so a hand-over that never comes ends near 3 and
  // fails the check.
  while (!helper.exporting && waited < 3) {
    session->Step();
    waited += kFixedStep;
  }
  EXPECT_NEAR(waited, seconds, 3 * kFixedStep) << "level " << level;
}

// The first two pairs fit a tenth of a second less per level: 1.5 at level 1, 1.0 at level 6. That
// would give 0.2 at level 14, but 0.25 is expected there and at 30, so the time has a lower bound.
INSTANTIATE_TEST_SUITE_P(Levels, HandOverTest,
                         testing::Values(std::pair{1, 1.5f}, std::pair{6, 1.0f}, std::pair{14, 0.25f},
                                         std::pair{30, 0.25f}));

// The bar follows the hand-over timer down as it drains, twice as fast as it filled.
TEST_F(HeistTest, TheHandOverBarDrainsTwiceAsFastAsItFilled) {
  StartMap(1, 1);
  GlobalEvents::onGameEnd.Raise();
  CompanionMovement& helper = crew().companions.at(0)->Get<CompanionMovement>();
  crew().FindClosest(world().Find<Painting>()->object());
  ASSERT_TRUE(session->WaitUntil([&] { return helper.carryingPainting; }, 20));
  const Export& zone = *world().Find<Export>();
  heist().player->SetPosition(zone.object().Position());
  // One second must fall short of a complete hand-over, as `exporting` has to be false at the end.
  // Draining at double speed then takes 0.5 in 0.25 seconds, and the last 0.3 seconds are more
  // than the remainder needs.
  session->Wait(1);
  EXPECT_NEAR(zone.stealSlider->value, 1, 0.05f);
  heist().player->SetPosition(heist().steal->Position() + kForward * 8.0f);
  session->Wait(0.25f);
  EXPECT_NEAR(zone.stealSlider->value, 0.5f, 0.05f);
  session->Wait(0.3f);
  EXPECT_EQ(zone.stealSlider->value, 0);
  EXPECT_FALSE(helper.exporting);
}

class EscapeOfferTest : public HeistTest {
 protected:
  // Looks the zone up on each call, so a map must have been started first.
  Export& zone() { return *world().Find<Export>(); }
  bool Offered() { return zone().escapeBtn->GetBool(parameters::kShow); }
  void RunOutTheClock() {
    heist().timer = 0.05f;
    session->Wait(0.5f);
    ASSERT_TRUE(heist().gameOver);
  }
};

TEST_F(EscapeOfferTest, ComesAfterTheAlarmOnceEveryHelperIsFree) {
  StartMap(1, 2);
  CompanionMovement& helper = crew().companions.at(0)->Get<CompanionMovement>();
  crew().FindClosest(world().Find<Painting>()->object());
  ASSERT_TRUE(session->WaitUntil([&] { return helper.carryingPainting; }, 20));
  heist().player->SetPosition(zone().object().Position());
  session->Wait(1);
  EXPECT_FALSE(Offered()) << "before the alarm";

  RunOutTheClock();
  // Set by hand in place of a finished hand-over, so the offer can be checked both before and
  // after the helper gets rid of the painting.
  helper.exporting = true;
  heist().player->SetPosition(heist().steal->Position() + kForward * 8.0f);
  session->Step();
  EXPECT_FALSE(Offered()) << "while a helper still carries a painting";
  ASSERT_TRUE(session->WaitUntil([&] { return !helper.carryingPainting; }, 20));
  session->Step();
  EXPECT_TRUE(Offered()) << "wherever the player stands";
}

TEST_F(EscapeOfferTest, ComesAtOnceWhenEveryHelperIsDeadButNotInTheFinalBattle) {
  StartMap(1, 2);
  for (const Ref<Object>& helper : std::vector(crew().companions))
    helper->Get<CompanionHealth>().TakeDamageBullet(1000);
  session->Wait(0.1f);
  EXPECT_TRUE(Offered());
  EXPECT_TRUE(zone().companionsDead->ActiveSelf());

  // The helpers are still dead here, so the final battle alone must withdraw the offer.
  heist().finalBattle = true;
  session->Step();
  EXPECT_FALSE(Offered());
}

}  // namespace
}  // namespace lf
