#include "frame/keys.h"
#include "heist/level_manager.h"
#include "hideout/hideout_manager.h"
#include "hideout/upgrade_data.h"
#include "playtest/autopilot.h"
#include "support/game_test.h"

namespace lf {
namespace {

// A new player's first hour: the tutorial, the helper that the hideout insists on, the guided first
// map and the way back, quitting and starting again along the way. Nothing but the finger plays it.
class FirstRoad : public GameTest {
 protected:
  FirstRoad() { game().platform.network.forced = true; }

  bool PlayUntil(const std::function<bool()>& condition, float seconds) {
    Autopilot pilot(*session);
    pilot.shop = false;
    const double end = world().RealTime() + seconds;
    while (!condition() && world().RealTime() < end) pilot.Step();
    session->Lift();
    return condition();
  }

  bool InScene(SceneId scene) { return ActiveScene() == scene; }
  int Helpers() { return prefs().Get(keys::kHelpers); }
  double Money() { return saves().Get(keys::kMoney); }
};

TEST_F(FirstRoad, LeadsFromAnEmptyFolderToTheFirstMapAndBackAndKeepsItsProgressAcrossRestarts) {
  Start(SceneId::Hideout);
  session->Step();
  ASSERT_TRUE(InScene(SceneId::Tutorial));

  // Quit halfway through the tutorial: it starts over, and nothing has been paid yet.
  ASSERT_TRUE(PlayUntil([&] { return LevelManager::In(world())->tutorialIndex >= 2; }, 60));
  Restart(SceneId::Hideout);
  session->Step();
  ASSERT_TRUE(InScene(SceneId::Tutorial));
  EXPECT_EQ(Money(), 0);

  // Quit the moment it is over, before the escape.
  ASSERT_TRUE(PlayUntil([&] { return prefs().Get(keys::kTutorial) == 1; }, 120));
  Restart(SceneId::Hideout);
  session->Step();
  ASSERT_TRUE(InScene(SceneId::Hideout));
  EXPECT_EQ(Money(), 500);
  const HideoutManager& hideout = HideoutManager::In(world());
  EXPECT_TRUE(hideout.tutorial);

  // The first purchase is the helper, and it is all that the money buys.
  ASSERT_TRUE(PlayUntil([&] { return Helpers() == 2; }, 60));
  const double left = Money();
  EXPECT_GE(left, 0);
  EXPECT_LT(left, 500);
  Restart(SceneId::Hideout);
  EXPECT_FALSE(HideoutManager::In(world()).tutorial);
  EXPECT_EQ(Money(), left);
  EXPECT_EQ(Helpers(), 2);

  // The guided first map.
  ASSERT_TRUE(PlayUntil([&] { return InScene(SceneId::Heist); }, 60));
  session->Step();
  const LevelManager& heist = *LevelManager::In(world());
  EXPECT_TRUE(heist.secondTutorial);
  EXPECT_EQ(heist.attempt, 1);
  ASSERT_TRUE(PlayUntil([&] { return heist.Settled(); }, 300));
  const bool cleared = heist.levelCompleted;
  const double afterHeist = Money();
  EXPECT_GT(afterHeist, left);

  ASSERT_TRUE(PlayUntil([&] { return InScene(SceneId::Hideout); }, 60));
  Restart(SceneId::Hideout);
  EXPECT_TRUE(InScene(SceneId::Hideout));
  EXPECT_EQ(Money(), afterHeist);
  EXPECT_EQ(prefs().Get(keys::kMapFake), cleared ? 1 : 0);
  EXPECT_EQ(prefs().Get(keys::kAttempt), cleared ? 0 : 1);
  EXPECT_EQ(prefs().Get(keys::kGunUpgrade), 2);
}

// A save that only the debug page has written plays the same way at once and after a restart.
TEST_F(FirstRoad, ASaveFromTheDebugPageAlonePlaysTheSameAfterARestart) {
  Start(SceneId::Hideout);
  session->Wait(1);
  ASSERT_EQ(ActiveScene(), SceneId::Tutorial);
  session->PressKey(Key::F1);
  session->Wait(0.5f);
  session->Press("NewLevel");
  for (int i = 0; i < 4; ++i) session->PressKey(Key::Backspace);
  session->Type("5");
  session->Press("UpdateTheLevel");
  const auto scenes = [&] {
    std::vector<SceneId> seen;
    for (int frame = 0; frame < 120; ++frame) {
      session->Step();
      if (seen.empty() || seen.back() != ActiveScene()) seen.push_back(ActiveScene());
    }
    return seen;
  };
  const std::vector<SceneId> first = scenes();
  EXPECT_EQ(first.back(), SceneId::Hideout);
  EXPECT_EQ(prefs().Get(keys::kMapFake), 5);
  Restart(SceneId::Hideout);
  EXPECT_EQ(scenes(), std::vector{SceneId::Hideout});
}

}  // namespace
}  // namespace lf
