/*
 * Plays the publisher's screens in an empty world by running frames and tapping, and checks that
 * the world's clock, the answers and the visible text follow.
 */
#include "publisher/publisher_screens.h"

#include "support/engine_test.h"
#include "support/finger.h"

namespace lf {
namespace {

using testing::ElementsAre;

class PublisherScreensTest : public EngineTest {
 protected:
  std::unique_ptr<PublisherScreens> shown = MakePublisherScreens(world);
};

TEST_F(PublisherScreensTest, TheVideoCardHoldsTheGameAndCompletesOnlyIfLeftOpen) {
  std::vector<bool> answers;
  shown->ShowVideo([&](bool completed) { answers.push_back(completed); });
  Step();
  const double heldAt = world.Time();
  // The card ends by itself between 2.8 and 3.3 seconds, and the world's clock stands still until
  // then.
  Run(2.8f);
  EXPECT_EQ(world.Time(), heldAt);
  EXPECT_THAT(answers, ElementsAre());
  Run(0.5f);
  EXPECT_GT(world.Time(), heldAt);

  shown->ShowVideo([&](bool completed) { answers.push_back(completed); });
  Run(1);
  ASSERT_TRUE(Tap(engine, "CloseVideo"));
  // Runs past the moment at which the card would have ended by itself, so a second answer would
  // show.
  Run(3);
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_EQ(world.holds, 0);
}

TEST_F(PublisherScreensTest, ANoticeOutlivesASceneLoadAndThenGoes) {
  engine.scenes.Register(0, [](World&) {});
  shown->ShowNotice("The game cannot save.");
  engine.scenes.Load(0);
  Run(2);
  EXPECT_EQ(VisibleText(engine, "Notice"), "The game cannot save.");
  Run(8);
  EXPECT_EQ(VisibleText(engine, "Notice"), std::nullopt);
}

}  // namespace
}  // namespace lf
