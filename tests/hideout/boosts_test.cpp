/*
 * Checks the hideout's timed offers: when they appear, how near their panels open, how long a
 * boost lasts and what it changes in a heist. Time is passed on the platform's clock, so minutes
 * go by without being played.
 */
#include "hideout/boosts.h"

#include "actors/weapons/player_shooting.h"
#include "content/prefabs/people.h"
#include "engine/render/mesh_renderer.h"
#include "hideout/hideout_fixture.h"
#include "playtest/session.h"

namespace lf {
namespace {

class BoostsTest : public HideoutTest {
 protected:
  BoostsTest() { prefs().Set(keys::kBonusLevel, 2); }

  // The clock jumps first, then half a second of frames lets the running boosts notice it.
  void PassMinutes(double minutes) {
    game().platform.clock.Advance(minutes * 60);
    session->Wait(0.5f);
  }
};

TEST_F(BoostsTest, EachIsOfferedOnlyOnceEnoughHasBeenPlayed) {
  Visit(1, 9);
  EXPECT_EQ(world().Find<SpecialHelper>(), nullptr);
  // Three maps are too few for the gun however many attempts there were, and four maps without an
  // attempt are not enough either; the tests below get it with four and one.
  for (const auto& [mapsDone, attempt] : {std::pair(3, 9), {4, 0}}) {
    Visit(mapsDone, attempt);
    EXPECT_NE(world().Find<SpecialHelper>(), nullptr);
    GoTo("Better Weapon", {0, 2});
    EXPECT_FALSE(session->CanPress("VideoBetterWeapon"));
  }
}

// What the spot draws on the floor around itself is where its panel opens: as the player's ring meets it.
TEST_F(BoostsTest, TheOffersPanelOpensAsThePlayersRingMeetsTheRingAroundIt) {
  Visit(4, 1);
  const Object& spot = world().GetByName("Better Weapon");
  // Starts 1.5 outside the panel's distance, so that the opening happens during the slow approach
  // that follows.
  session->Walk(spot.Position().x, spot.Position().z + BoostOffer::kPanelDistance + 1.5f);
  session->Wait(0.3f);
  ASSERT_EQ(session->LabelText("Boost Title"), std::nullopt);
  const auto& ring = spot.FindDescendant("Reach Ring")->Get<MeshRenderer>();
  const Bounds& bounds = ring.mesh->Data().bounds;
  const float drawn = std::max(bounds.high.x, bounds.high.z) * ring.object().Scale().x;

  const Object& body = player().object();
  std::optional<float> gapAtOpening;
  for (int frame = 0; frame < 300 && !gapAtOpening; ++frame) {
    // Quarter speed keeps the distance covered in a frame small against the 0.12 allowed below.
    session->Steer(-kForward * 0.25f);
    if (session->LabelText("Boost Title")) {
      gapAtOpening =
          glm::length(Flat(body.Position() - ring.object().Position())) - kPlayerRingRadius - drawn;
    }
  }
  ASSERT_TRUE(gapAtOpening);
  EXPECT_NEAR(*gapAtOpening, 0, 0.12f);
}

TEST_F(BoostsTest, TheBetterGunRunsOutByTheWallClockAndCanBeHadAgain) {
  Visit(4, 1);
  const BetterWeapon& spot = *world().Find<BetterWeapon>();
  for (int grant = 0; grant < 2; ++grant) {
    // Stepping away first lets the second round enter the spot afresh.
    session->Walk(0, 0);
    GoTo("Better Weapon", {0, 2});
    WatchVideo("VideoBetterWeapon");
    EXPECT_TRUE(spot.m249->Active() && !spot.ak->Active());
    PassMinutes(2.5);
    // Half the bar after 2.5 minutes means the boost lasts five, so 2.6 more take it just past its
    // end.
    EXPECT_NEAR(spot.twoTimesMoneyImageFill->fillAmount, 0.5f, 0.01f);
    PassMinutes(2.6);
    EXPECT_TRUE(spot.ak->Active() && !spot.m249->Active());
    EXPECT_EQ(prefs().Get(keys::kBetterWeaponTimer), "");
  }
}

TEST_F(BoostsTest, AllThreeComeAlongToTheHeistUntilTheyExpire) {
  Visit(4, 4);
  GoTo("Better Weapon", {0, 2});
  WatchVideo("VideoBetterWeapon");
  GoTo("Two Times Money", {0, 2});
  WatchVideo("VideoTwoTimesMoney");
  EXPECT_TRUE(session->LabelText("TwoTimesMoney Timer"));
  session->Walk(-2, 5);
  GoTo("Special Helper", {0, -2});
  WatchVideo("VideoSpecialHelper");
  EXPECT_EQ(Helpers(), 2);
  EXPECT_EQ(world().Find<SpecialHelper>(), nullptr);

  // The first round ends by passing five minutes, which is what makes the second one unboosted:
  // 300 then counts as 300 instead of 600.
  for (const bool boosted : {true, false}) {
    Restart(SceneId::Heist);
    CompanionsManager& crew = CompanionsManager::In(world());
    crew.ExportMoney(300, "Painting");
    EXPECT_EQ(crew.moneyExported, boosted ? 600 : 300);
    EXPECT_EQ(Helpers(), boosted ? 2 : 1);
    EXPECT_EQ(PlayerShooting::instance->m249->Active(), boosted);
    PassMinutes(5);
  }
}

TEST_F(BoostsTest, TheSpecialHelperPacesItsPointsForthAndBack) {
  Visit(2, 0);
  const SpecialHelper& helper = *world().Find<SpecialHelper>();
  // After the last point the helper turns back through 1 rather than jumping from 2 to 0, and it
  // does the same at the other end.
  for (const int point : {1, 2, 1, 0, 1}) {
    const Vec3 goal = helper.movePositionsHolder->Child(point).Position();
    EXPECT_TRUE(session->WaitUntil(
        [&] { return HorizontalDistance(helper.object().Position(), goal) < 0.25f; }, 2.2f));
  }
}

}  // namespace
}  // namespace lf
