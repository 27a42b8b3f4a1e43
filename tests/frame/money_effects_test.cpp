/*
 * Checks two money effects: icons that scatter from one widget and gather at another, and an
 * object that flies to a screen corner. The scatter fixture counts gathered amounts and finished
 * plays through the effect's events, and the tests compare these counts with icon positions and
 * log lines as frames pass. The flight test looks at one object at set times until it is
 * destroyed.
 */
#include "frame/money_effects.h"

#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"

namespace lf {
namespace {

class MoneyScatter : public EngineTest {
 protected:
  MoneyScatter() {
    effect.iconTemplate = [](World& scene) -> Object& { return scene.Create("Icon").Add<Widget>().object(); };
    effect.startPosition = AddWidget(effect.object(), "Start", At(100, -200, 10, 10)).Get<Widget>();
    effect.endPosition =
        AddWidget(effect.object(), "End", At(anchor::kTopRight, -50, -50, 10, 10)).Get<Widget>();
    effect.layerDistance = 60;
    effect.OnObjectGatheredIntEvent.Listen(effect, [this](int amount) { gathered += amount; });
    effect.OnAllObjectGatheredEvent.Listen(effect, [this] { ++playsEnded; });
    Step();
  }

  CurrencyScatterGatherToPoint& effect = AddScreen(world, "Screen", 0).Add<CurrencyScatterGatherToPoint>();
  int gathered = 0;
  int playsEnded = 0;
};

TEST_F(MoneyScatter, IconsSpreadIntoRingsAndAreThenGatheredOneByOne) {
  const LogRecorder log;
  effect.Play(8);
  // Children 0 and 1 are the Start and End widgets, so the icons begin at 2. The list is a copy
  // because icons change parent when they are gathered.
  const std::vector<Object*> icons(effect.object().Children().begin() + 2, effect.object().Children().end());
  std::vector<Vec2> spread;
  // The loop runs until the first icon leaves the effect, so spread ends up holding the last
  // positions before gathering. The limit of 300 frames keeps a stuck effect from hanging the
  // test.
  for (int frame = 0; frame < 300 && icons[0]->Parent() == &effect.object(); ++frame, Step()) {
    spread.clear();
    for (const Object* icon : icons)
      spread.push_back(icon->Get<Widget>().position - effect.startPosition->position);
  }
  // Icon 0 stays in the centre, and icons 1 to 6 stand 60 degrees apart on a ring of radius
  // layerDistance: icon 2 is at (60 cos 60°, 60 sin 60°) = (30, 51.96). Icon 7 opens the second
  // ring at 120.
  for (const auto& [index, expected] :
       {std::pair{0, Vec2(0)}, {1, {60, 0}}, {2, {30, 51.96f}}, {4, {-60, 0}}, {7, {120, 0}}}) {
    EXPECT_LT(glm::distance(spread[index], expected), 0.3f) << index;
  }
  EXPECT_EQ(gathered, 0);

  Run(3);
  EXPECT_EQ(gathered, 8);
  EXPECT_EQ(playsEnded, 1);
  EXPECT_THAT(log.lines, testing::Contains("singleGathered").Times(8));
  EXPECT_EQ(log.lines.back(), "allGathered");
  EXPECT_THAT(icons, testing::Each(testing::Property(&Object::Active, false)));
}

TEST_F(MoneyScatter, PlaysOfOneIconOfNoneAndAtTheSameTimeAllEnd) {
  // The plays overlap, as no step passes between them. Counts of 0 and -1 gather nothing but still
  // report their end, so 1 + 3 = 4 are gathered in four plays.
  for (const int count : {1, 0, -1, 3}) effect.Play(count);
  Run(5);
  EXPECT_EQ(gathered, 4);
  EXPECT_EQ(playsEnded, 4);
}

using CornerFlight = EngineTest;

TEST_F(CornerFlight, AnObjectFliesToTheTopRightTurningOnlyItsYawAndIsDestroyedNearIt) {
  const Camera& camera = world.Create("Main Camera").Add<Camera>();
  // A Ref turns false once its object is destroyed, which the last check relies on; a plain
  // reference could not tell.
  const Ref<Object> bag = world.Create("Bag", {-4, -6, 10});
  bag->SetRotation(FromEuler({20, 0, 0}));
  auto& flight = bag->Add<MoveToGenericScreenCorner>();
  Run(0.2f);
  EXPECT_EQ(bag->Position().x, -4);

  flight.startMove();
  Run(0.5f);
  ASSERT_TRUE(bag);
  // The pitch of 20 degrees survives while the yaw reaches 90.
  EXPECT_LT(Distance(ToEuler(bag->Rotation()), {20, 90, 0}), 0.5f);
  EXPECT_NEAR(Distance(bag->Position(), camera.ScreenToWorld({530, 950, 10})), 3.8f, 0.2f);
  Run(0.2f);
  EXPECT_FALSE(bag);
}

}  // namespace
}  // namespace lf
