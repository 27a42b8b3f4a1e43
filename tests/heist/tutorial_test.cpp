/*
 * Runs the tutorial and the first map's guide, both by playing them through and by calling the
 * level manager's steps directly. The tests follow the step index, the pointing hands and the
 * saved numbers, and restart the game at points where a player might quit. Others measure on
 * screen that lessons and hands do not hide the thief.
 */
#include "actors/loot/export.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/widget.h"
#include "frame/global_events.h"
#include "frame/parameters.h"
#include "playtest/look.h"
#include "support/heist_test.h"

namespace lf {
namespace {

TEST_F(HeistTest, TutorialTeachesEachStepInTurnAndPaysForTheFirstHelper) {
  saves().Set(keys::kMoney, 70);
  // The start is in the hideout on purpose: with the tutorial not yet done, one step must lead on
  // to it.
  Start(SceneId::Hideout);
  session->Step();
  ASSERT_EQ(ActiveScene(), SceneId::Tutorial);
  std::vector<int> steps{heist().tutorialIndex};
  // Notes a step when the index changes, so a skipped or repeated one would show in the list. The
  // level manager is null-checked because the hook still runs after the scene has changed to the
  // hideout.
  session->afterFrame = [&] {
    const LevelManager* running = LevelManager::In(world());
    if (running && running->tutorialIndex != steps.back()) steps.push_back(running->tutorialIndex);
  };
  ASSERT_TRUE(PlayUntil([&] { return ActiveScene() == SceneId::Hideout; }, 120));
  EXPECT_THAT(steps, testing::ElementsAre(0, 1, 2, 3, 4, 5));
  // The money is brought up to 500, not raised by 500: the 70 from before would otherwise make
  // 570.
  EXPECT_EQ(saves().Get(keys::kMoney), 500);
  EXPECT_EQ(Calls("gameFinished").at(0)["level"], "Tutorial");
}

TEST_F(HeistTest, QuittingBeforeTheTutorialsEscapeLosesNothing) {
  Start(SceneId::Tutorial);
  ASSERT_TRUE(PlayUntil([&] { return prefs().Get(keys::kTutorial) == 1; }, 120));
  // The tutorial counts as done before the escape, and the restart below must fall into that gap.
  ASSERT_FALSE(heist().escaped);
  Restart(SceneId::Hideout);
  EXPECT_EQ(saves().Get(keys::kMoney), 500);
  EXPECT_NE(prefs().Get(keys::kCompanionsUpgrade), 0);
}

// Whichever way it ends, the game can be quit at once and the first helper is still for sale.
TEST_F(HeistTest, EveryEndOfTheTutorialPaysForTheFirstHelperAtOnce) {
  const std::pair<const char*, std::function<void()>> ends[] = {
      {"all three delivered",
       [&] {
         for (int delivered = 0; delivered < 3; ++delivered) heist().StoleImage();
       }},
      {"a wave enemy killed", [] { GlobalEvents::onWaveCompleted.Raise(); }},
  };
  // The first case leaves the tutorial done and the money paid, so the saved numbers are put back
  // before the second.
  for (const auto& [end, reach] : ends) {
    SCOPED_TRACE(end);
    prefs().Set(keys::kTutorial, 0);
    prefs().Set(keys::kCompanionsUpgrade, 0);
    saves().Set(keys::kMoney, 70);
    Start(SceneId::Tutorial);
    reach();
    // No frame is stepped since the ending was reached, so these values must have been saved
    // within the call itself.
    EXPECT_EQ(prefs().Get(keys::kTutorial), 1);
    EXPECT_EQ(prefs().Get(keys::kCompanionsUpgrade), 1);
    EXPECT_EQ(saves().Get(keys::kMoney), 500);
    EXPECT_TRUE(heist().canExport);

    Restart(SceneId::Hideout);
    session->Step();
    EXPECT_EQ(ActiveScene(), SceneId::Hideout);
    // The hideout moves the upgrade on from 1 to 2, while the money stays at 500 and is not paid
    // out a second time.
    EXPECT_EQ(prefs().Get(keys::kCompanionsUpgrade), 2);
    EXPECT_EQ(saves().Get(keys::kMoney), 500);
  }
}

// Each step's hands point at its goal; once the last paintings are out, a grab points at the truck.
TEST_F(HeistTest, TutorialHandsPointAtEachStepsGoal) {
  Start(SceneId::Tutorial);
  LevelManager& tutorial = heist();
  const auto killEnemies = [&] {
    for (const Ref<Object>& enemy : tutorial.tutorialEnemies) GlobalEvents::removeEnemy.Raise(*enemy);
  };
  using Hand = LevelManager::TutorialHand;
  // The rows build on one another and must stay in this order. Grabbing moves the index from 1 to
  // 2 the first time, but later grabs leave it at 4 and 5 and change just the hand.
  const std::tuple<const char*, std::function<void()>, int, std::vector<Hand>> steps[] = {
      {"moved", [&] { tutorial.CompleteMovementTutorial(); }, 1, {Hand::FirstPaintingHand}},
      {"grabbed", [&] { tutorial.PickedPaintingTutorial(); }, 2, {Hand::ExportHand}},
      {"delivered", [&] { tutorial.StolePaintingTutorial(); }, 3, {Hand::EnemiesHand}},
      {"fought", killEnemies, 4, {Hand::FirstPaintingHand, Hand::SecondPaintingHand}},
      {"grabbed again", [&] { tutorial.PickedPaintingTutorial(); }, 4, {Hand::ExportHand}},
      {"delivered again", [&] { tutorial.StolePaintingTutorial(); }, 5, {}},
      {"grabbed after the end", [&] { tutorial.PickedPaintingTutorial(); }, 5, {Hand::ExportHand}},
  };
  // Killing the enemies can complete the fourth row only if there are at least as many as the step
  // asks for.
  ASSERT_GE(tutorial.tutorialEnemies.size(), static_cast<size_t>(tutorial.tutorialTargetEnemyDead));
  for (const auto& [step, act, index, shown] : steps) {
    SCOPED_TRACE(step);
    act();
    EXPECT_EQ(tutorial.tutorialIndex, index);
    std::vector<Hand> showing;
    // The position in the list is the enum's value, so the hands found come out in enum order and
    // the expected lists must be written that way.
    for (size_t hand = 0; hand < tutorial.hands.size(); ++hand) {
      if (tutorial.hands[hand]->GetBool(parameters::kShow)) showing.push_back(static_cast<Hand>(hand));
    }
    EXPECT_EQ(showing, shown);
  }
}

// A lesson stands low on the screen, below the thief and clear of what lies ahead, and a thumb that
// lands on it still drags; a hand fades once the thief stands at its spot, instead of covering them.
TEST_F(HeistTest, TheLessonsAndHandsLeaveTheThiefAndTheWayAheadInSight) {
  Start(SceneId::Tutorial);
  session->Wait(2.5f);
  const Camera& camera = *world().Service<Graphics>().MainCamera();
  // Screen points count pixels up from the bottom, while label rects are fractions down from the
  // top, so the height is divided out and turned over.
  const auto fromTop = [&](Vec3 point) {
    return 1 - camera.WorldToScreen(point).y / static_cast<float>(game().platform.input.ScreenSize().y);
  };
  const auto lessonTop = [&] {
    const auto look = Look(*session);
    for (const auto& label : look["labels"]) {
      if (label["name"] == "Lesson Title") return label["rect"][1].get<float>();
    }
    // No lesson on screen gives -1, which lies above a visible thief and so fails the comparisons
    // below.
    return -1.0f;
  };
  EXPECT_GT(lessonTop(), fromTop(heist().player->Position()) + 0.1f);

  const Vec3 before = heist().player->Position();
  // The touch begins 0.03 under the title's top edge, on the card itself, and slides up by 0.004
  // of the screen a frame, 0.116 by the last.
  const Vec2 onTheCard{0.5f, lessonTop() + 0.03f};
  for (int frame = 0; frame < 30; ++frame) {
    session->Touch(onTheCard - Vec2(0, 0.004f * static_cast<float>(frame)));
    session->Step();
  }
  session->Lift();
  EXPECT_GT(heist().player->Position().z, before.z + 1);

  // The hand, in its holder, on its canvas, over its spot.
  const Object& holder = *heist().hands.at(LevelManager::FirstPaintingHand)->object().Parent();
  const Group& fading = holder.Get<Group>();
  const Vec3 spot = holder.Parent()->Parent()->Position();
  session->Walk(spot.x, spot.z);
  session->Wait(0.5f);
  EXPECT_EQ(fading.alpha, 0);
  EXPECT_GT(lessonTop(), fromTop(heist().player->Position()) + 0.1f);
}

// The front door closes behind a player who is far enough up the map, which beside the building
// would shut the player out.
TEST_F(HeistTest, TheTutorialsStreetEndsAtTheBuildingsFront) {
  Start(SceneId::Tutorial);
  // The two sides lie to the left and right of the building. Reaching z -1 must work, but going on
  // to 6 must be blocked before 0.5.
  for (const float side : {-1.0f, 16.5f}) {
    session->Walk(side, -1);
    EXPECT_THROW(session->Walk(side, 6), PlayError);
    EXPECT_LT(heist().player->Position().z, 0.5f);
  }
}

TEST_F(HeistTest, DyingInTheTutorialOffersNoReviveAndStartsItOver) {
  Start(SceneId::Tutorial);
  KillPlayer();
  session->Wait(0.4f);
  EXPECT_FALSE(session->CanPress("Revive"));
  Press("Continue");
  session->Wait(0.1f);
  // Continue leads back into the tutorial instead of the hideout, with the escaped flag clear
  // again.
  EXPECT_EQ(ActiveScene(), SceneId::Tutorial);
  EXPECT_FALSE(heist().escaped);
}

TEST_F(HeistTest, FirstMapsGuideHoldsDeliveriesUntilTwoPaintingsAreGrabbed) {
  prefs().Set(keys::kTutorial, 1);
  prefs().Set(keys::kHelpers, 2);
  Start(SceneId::Heist);
  ASSERT_TRUE(PlayUntil([&] { return crew().companions.size() == 1; }, 30));
  const Vec3 zone = heist().steal->Position();
  session->Walk(zone.x, zone.z);
  session->Wait(5);
  EXPECT_TRUE(crew().exportScript->CheckExport());
  EXPECT_TRUE(PlayUntil([&] { return crew().depositedImage; }, 30));
  EXPECT_FALSE(heist().GuideHoldsDeliveries());
}

}  // namespace
}  // namespace lf
