/*
 * Plays the hideout as a player would: the session walks to pads, presses buttons and lets time
 * pass, and the tests then read labels, components and stored values. What a visit presents
 * depends on the preferences and saves found on entry, so these are set before Visit(). Many waits
 * are matched to the length of a panel, a camera tour or a fade, and a changed duration in the
 * game can fail a test here. A second fixture adds the town map and opens it before its tests
 * begin.
 */
#include "actors/crew/companion_movement.h"
#include "content/models/garage.h"
#include "content/scenes/map_scene.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "frame/ab_testing.h"
#include "hideout/hideout_fixture.h"
#include "hideout/hideout_manager.h"
#include "hideout/hideout_money.h"
#include "modes/bonus/bonus_data.h"

namespace lf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(HideoutTest, TheFirstVisitWithholdsPlayUntilAHelperIsBoughtAndThenDrivesOff) {
  // 500 covers the first helper, while the other first offers cost more.
  saves().Set(keys::kMoney, 500);
  Visit(0, 0);
  EXPECT_THAT(session->TakeNews().publisher, Contains(HasSubstr("interactable")));
  GoTo("Play Position");
  EXPECT_FALSE(session->CanPress("Play"));
  GoTo("gunUpgrade Pad");
  // The video button is checked too because it takes no money: a short balance alone would not
  // shut it on this first visit.
  for (const char* button : {"BuyDamage", "BuyFireRate", "VideoDamage"})
    EXPECT_FALSE(session->CanPress(button));

  GoTo("companionsUpgrade Pad");
  Press("BuyHelpers");
  EXPECT_EQ(Helpers(), 2);
  // At home the crew shows its faces: the masks are for the heists.
  for (const CompanionMovement* helper : world().FindAll<CompanionMovement>())
    for (const Ref<Object>& mask : helper->masks) EXPECT_FALSE(mask->ActiveSelf());
  EXPECT_EQ(session->LabelText("Hire Advice"), std::nullopt);
  EXPECT_TRUE(session->LabelText("Heist Advice"));

  GoTo("Play Position");
  EXPECT_EQ(session->LabelText("Level"), "Level 1");
  EXPECT_EQ(session->LabelText("Map Name"), "Corner Gallery");
  session->Press("Play");
  EXPECT_EQ(world().Find<PlayerController>(), nullptr);
  // The player is gone at the press, but the scene changes only after a delay that ends between
  // 1.7 and 1.9 seconds.
  session->Wait(1.7f);
  EXPECT_EQ(ActiveScene(), SceneId::Hideout);
  session->Wait(0.2f);
  EXPECT_EQ(ActiveScene(), SceneId::Heist);
}

TEST_F(HideoutTest, TheAlarmShopIsPresentedLastAndHoldsTheNextOneBack) {
  prefs().Set(keys::kCompanionsUpgrade, 0);
  // A 1 marks a stall that is ready but not yet presented; a visit that presents it raises it to
  // 2.
  for (const IntKey key : {keys::kGunUpgrade, keys::kAlarmUpgrade, keys::kHealthUpgrade}) prefs().Set(key, 1);
  const auto states = [&] {
    std::vector<int> all;
    for (const IntKey key : kShops) all.push_back(prefs().Get(key));
    return all;
  };
  Visit(1, 1);
  // In the order of kShops: the guns and the alarm went from 1 to 2 in one visit, while health
  // stays at 1 until the visit after.
  EXPECT_THAT(states(), ElementsAre(0, 2, 2, 1));

  const Object& camera = world().Find<Camera>()->object();
  for (const char* stall : {"GUNS Stall", "GADGETS Stall"}) {
    // The tour gives about 2.5 seconds to a stall, so the camera stands at the guns after 2.5 and
    // at the gadgets after 5, with the player held throughout.
    session->Wait(2.5f);
    EXPECT_NEAR(camera.Position().x, world().GetByName(stall).Position().x, 0.1f);
    EXPECT_FALSE(player().canMove);
  }
  session->Wait(1.5f);
  GoTo("healthUpgrade Pad");
  EXPECT_EQ(session->LabelText("Health Title"), std::nullopt);

  Visit(1, 1);
  EXPECT_THAT(states(), ElementsAre(0, 2, 2, 2));
}

TEST_F(HideoutTest, TheBonusDoorOpensAfterAnAttemptAtTheFourthMapAndStaysOpen) {
  // Maps done, attempt, whether the door is open, and whether its presentation holds the player.
  // The rows share one save: the last has no attempt of its own and finds the door open because
  // the row before it stored 2.
  const std::tuple<int, int, bool, bool> visits[] = {
      {2, 1, false, false}, {3, 0, false, false}, {3, 1, true, true}, {4, 0, true, false}};
  for (const auto& [mapsDone, attempt, open, presented] : visits) {
    Visit(mapsDone, attempt);
    EXPECT_EQ(world().Find<BonusData>()->unlocked, open);
    EXPECT_EQ(prefs().Get(keys::kBonusLevel), open ? 2 : 0);
    EXPECT_EQ(player().canMove, !presented);
  }
}

TEST_F(HideoutTest, AsksForARatingOnSomeFirstVisitsUntilThePlayerAgrees) {
  prefs().Set(keys::kRated, 0);
  // A door already at 2 is not presented again, so canMove below tells of the rating panel alone.
  prefs().Set(keys::kBonusLevel, 2);
  std::vector<int> asked;
  for (int mapsDone = 0; mapsDone <= 11; ++mapsDone) {
    Visit(mapsDone, 0);
    session->Wait(2.5f);
    if (!session->CanPress("RateYes")) continue;
    asked.push_back(mapsDone);
    EXPECT_FALSE(player().canMove);
    Press(mapsDone < 7 ? "RateLater" : "RateYes");
    EXPECT_TRUE(player().canMove);
  }
  // Visits 1 and 3 are answered with a refusal and 7 with consent, so visits 8 to 11 must stay
  // silent and one review is requested.
  EXPECT_THAT(asked, ElementsAre(1, 3, 7));
  EXPECT_EQ(game().platform.review.RequestCount(), 1);
}

// A visit that opens a stall asks its question only once the camera is back from the stall.
TEST_F(HideoutTest, TheRatingWaitsForTheTourOfANewStall) {
  prefs().Set(keys::kRated, 0);
  prefs().Set(keys::kGunUpgrade, 1);
  Visit(1, 0);
  // On a visit without a new stall this wait is long enough for the question to appear, so its
  // absence here is due to the tour.
  session->Wait(2.5f);
  EXPECT_FALSE(session->CanPress("RateYes"));
  session->Wait(1.5f);
  EXPECT_TRUE(session->CanPress("RateYes"));
  EXPECT_FALSE(player().canMove);
  Press("RateLater");
  EXPECT_TRUE(player().canMove);
}

// By the piggy bank at the south wall, the garage still fills the screen, and the street beyond it
// takes no more than a strip at the bottom.
TEST_F(HideoutTest, TheViewStaysOnTheGarageAtItsSouthWall) {
  for (const glm::ivec2& size :
       {glm::ivec2(540, 960), glm::ivec2(360, 640), glm::ivec2(1080, 2400), glm::ivec2(1280, 720)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    // Set before the visit, so that the scene starts with this screen size.
    game().platform.input.SetScreen(size);
    Visit(5, 1);
    session->Walk(0, garage::kSouth + 2.5f);
    session->Wait(1.5f);
    const Camera& camera = *world().Service<Graphics>().MainCamera();
    // Screen y is counted from the bottom, and this turns it into a share from the top: on a
    // screen 960 high, a y of 240 gives 1 - 0.25 = 0.75, which passes.
    const float wallFromTop = 1 - camera.WorldToScreen({0, 0, garage::kSouth}).y / static_cast<float>(size.y);
    EXPECT_GT(wallFromTop, 0.7f);
  }
}

TEST_F(HideoutTest, APileOfMoneyShowsForEachCompletedMapWhateverTheCounterHolds) {
  // Five maps show five piles and the highest valid count shows 16. INT_MAX lies above that count
  // and INT_MIN below zero, and both show none. The first pair fixes the element type for the
  // braces after it.
  for (const auto& [mapsDone, piles] :
       {std::pair(5, 5), {keys::kMostCounted, 16}, {INT_MAX, 0}, {INT_MIN, 0}}) {
    Visit(mapsDone, 0);
    const auto& money = world().Find<HideoutMoney>()->money;
    EXPECT_EQ(std::ranges::count_if(money, [](const Ref<Object>& pile) { return pile->Active(); }), piles);
  }
}

TEST_F(HideoutTest, TheResetAsksFirstKeepsTheMoneyAndLeadsToTheTutorial) {
  saves().Set(keys::kMoney, 700);
  saves().Set(keys::kStartingMoney, 9000);
  Visit(2, 0);
  // The walk through the settings switches the sound off and cancels a reset, which must leave the
  // two completed maps as they are.
  for (const char* button : {"Settings", "Sound", "Privacy", "ClosePrivacy", "Reset", "CancelReset"})
    Press(button);
  EXPECT_EQ(prefs().Get(keys::kAudio), 0);
  EXPECT_EQ(prefs().Get(keys::kMapFake), 2);

  Press("Reset");
  Press("ConfirmReset");
  EXPECT_EQ(ActiveScene(), SceneId::Tutorial);
  EXPECT_EQ(prefs().Get(keys::kMapFake), 0);
  // Both amounts are in the saves, so the reset has to pick: the starting money goes and the money
  // stays.
  EXPECT_EQ(saves().Get(keys::kStartingMoney), 0);
  EXPECT_EQ(saves().Get(keys::kMoney), 700);
}

TEST_F(HideoutTest, TheGuardFreezesAnOfflineGameOnlyAfterProgressAndReleasesIt) {
  game().platform.network.forced = false;
  // A visit stores its attempt and then its maps done, so Visit(2, 1) leaves 1;2. A previous value
  // that is empty, malformed or equal to the new one does not count as progress.
  for (const char* previous : {"", "2;x", "1;2"}) {
    prefs().Set(keys::kPreviousSession, previous);
    Visit(2, 1);
    session->Wait(1.5f);
    EXPECT_FALSE(session->CanPress("Retry")) << previous;
    EXPECT_EQ(prefs().Get(keys::kPreviousSession), "1;2");
  }

  // This gives 2;2 after the stored 1;2, which is progress, so the guard steps in.
  Visit(2, 2);
  session->Wait(0.5f);
  EXPECT_EQ(world().timeScale, 1);
  // Still offline, so the press does not release the game, and a second later its time stands
  // still.
  Press("Retry");
  session->Wait(1);
  EXPECT_EQ(world().timeScale, 0);
  game().platform.network.forced = true;
  // The guard notices the network without another press, while the time scale is 0; a check that
  // ran on scaled time would not come round.
  session->Wait(1.1f);
  EXPECT_EQ(world().timeScale, 1);
  EXPECT_FALSE(session->CanPress("Retry"));
}

TEST_F(HideoutTest, TheRemoteItemIsReadOnceAndDecidesOnTheMarkedObjects) {
  Visit(2, 0);
  session->Wait(0.1f);
  EXPECT_EQ(world().FindByName("Trophy"), nullptr);

  game().platform.files.Replace("remote.json", R"({"GOActivator": {"enabled": true}})");
  Visit(2, 0);
  EXPECT_EQ(world().FindByName("Trophy"), nullptr);
  // The second visit neither reads the replaced file nor adds another reader; it takes a restart
  // to see the new value.
  EXPECT_EQ(world().FindAll<ABTesting>().size(), 1);
  Restart(SceneId::Hideout);
  session->Wait(0.1f);
  EXPECT_NE(world().FindByName("Trophy"), nullptr);
}

// What it would not keep it refuses, saying what it does keep, and the most it keeps stays so in play.
TEST_F(HideoutTest, TheDebugPageRefusesWhatTheGameWouldNotKeepAndOtherwiseReloads) {
  Visit(2, 0);
  const auto open = [&] {
    session->PressKey(Key::F1);
    session->Wait(0.5f);
  };
  const auto submit = [&](const char* field, const char* typed, const char* button) {
    Press(field);
    // A refused entry may still be in the field. Sixteen presses outnumber the ten characters of
    // the longest text typed here.
    for (int i = 0; i < 16; ++i) session->PressKey(Key::Backspace);
    session->Type(typed);
    Press(button);
  };
  open();
  const struct {
    const char* typed;
    const char* warning;
  } refused[] = {{".5", "The new level should be an integer"},
                 {"-3", "The new level should be from 0 to 1000000000"},
                 {"1000000001", "The new level should be from 0 to 1000000000"}};
  for (const auto& [typed, warning] : refused) {
    submit("NewLevel", typed, "UpdateTheLevel");
    EXPECT_EQ(session->LabelText("Warning"), warning) << typed;
  }
  // 1e999 overflows a double and -5 is negative. Neither may reach the saves, which are still
  // empty.
  submit("NewAmount", "1e999", "UpdateMoney");
  submit("NewAmount", "-5", "UpdateMoney");
  EXPECT_EQ(saves().All().size(), 0);
  EXPECT_EQ(prefs().Get(keys::kMapFake), 2);

  submit("NewAmount", "12.5", "UpdateMoney");
  EXPECT_EQ(saves().Get(keys::kMoney), 12.5);
  EXPECT_EQ(prefs().Get(keys::kMapFake), 2);
  // The save keeps 12.5 exactly while the label shows whole money. The closed page shows that the
  // scene was reloaded.
  EXPECT_EQ(session->LabelText("Money"), "12<color=green> Y</color>");
  EXPECT_FALSE(session->CanPress("CloseDebug"));

  open();
  submit("NewAttempt", "1000000000", "UpdateAttempts");
  EXPECT_FALSE(session->CanPress("CloseDebug"));
  // Drops the news so far, so that the match below can come only from the heist. Starting it would
  // count one more attempt, but the counter is already at its limit and stays there.
  session->TakeNews();
  Start(SceneId::Heist);
  EXPECT_EQ(prefs().Get(keys::kAttempt), keys::kMostCounted);
  EXPECT_THAT(session->TakeNews().publisher, Contains(HasSubstr("Level 003 - Attempt 1000000000")));
}

// Starts with seven maps done and the town map switched on, and leaves the map panel open for the
// test. In this version the truck's pad offers the map in place of the Play button.
class TownMapTest : public HideoutTest {
 protected:
  void SetUp() override {
    prefs().Set(keys::kMap, 7);
    prefs().Set(keys::kMapFake, 7);
    options.townMap = true;
    Restart(SceneId::Hideout);
    Start(SceneId::Hideout);  // The version lasts beyond the first visit.
    GoTo("Play Position");
    ASSERT_FALSE(session->CanPress("Play"));
    Press("TownMap");
  }
};

TEST_F(TownMapTest, ShowsTheTownsProgressAndStartsOnlyANormalHeist) {
  std::vector<float> scales;
  for (const Object* slot : world().GetByName("Midtown").Child(1).Children()) {
    // A hidden slot counts as 0 whatever its scale, so one list tells both which slots show and
    // which one stands out at 1.3.
    scales.push_back(slot->Active() ? slot->LocalScale().x : 0);
  }
  EXPECT_THAT(scales, ElementsAre(0.8f, 0.8f, 1.3f, 0, 0));
  EXPECT_EQ(session->LabelText("New"), "NEW");

  HideoutManager::In(world()).OpenMapInfo(1);
  session->Wait(0.5f);
  EXPECT_THAT(session->LabelText("Mission Type").value(), HasSubstr("GANG WAR"));
  // Playing the gang war must not start a scene: its panel has to be there still for CloseMission,
  // after which the slot opens the normal heist.
  for (const char* button : {"PlayMission", "CloseMission", "MapSlot"}) Press(button);
  EXPECT_EQ(session->LabelText("Mission Title"), Maps()[7].name);
  Press("PlayMission");
  session->Wait(1.5f);
  EXPECT_EQ(ActiveScene(), SceneId::Heist);
}

TEST_F(TownMapTest, FollowsADragWithoutAJumpAsFarAsItsBounds) {
  const Widget& map = world().GetByName("Map Panel").Get<Widget>();
  const auto drag = [&](Vec2 from, Vec2 to) {
    // Points are shares of the screen. The step after the first touch lets the map register the
    // finger before it moves, and the wait after lifting lets the map settle.
    for (const Vec2& point : {from, to}) {
      session->Touch(point);
      session->Step();
    }
    session->Lift();
    session->Wait(1);
  };
  drag({0.1f, 0.9f}, {0.2f, 0.9f});
  // Touches far from where the first drag ended; a map that jumped to the new finger would be off
  // by hundreds of units. Moving 0.1 across gave 108, and 0.05 up gives 96.
  drag({0.9f, 0.5f}, {0.9f, 0.45f});
  EXPECT_LT(glm::distance(map.position, Vec2(108, 96)), 1);
  // Unbounded, 0.9 to the left would be 972 units, from 108 to -864; the bound holds the map at
  // -220.
  drag({0.9f, 0.9f}, {0, 0.9f});
  EXPECT_LT(glm::distance(map.position, Vec2(-220, 96)), 1);
}

}  // namespace
}  // namespace lf
