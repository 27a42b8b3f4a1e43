/*
 * Drives the dot-connecting scene through touches, the way a player's finger would, and reads the
 * result from the scene. The fixture starts the scene, paints six dots and keeps references to
 * them; the tests then drag over dots by index, let go, and look at the selection, the line and
 * the log. A drag stays down from one call to the next until Release, so a test can build up a
 * chain in several steps.
 */
#include "modes/dots/dot_connect.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "frame/layers.h"
#include "support/game_test.h"

namespace lf {
namespace {

using testing::ElementsAre;

/// The board's first row is painted blue, blue, blue, orange, blue, blue.
class Dots : public GameTest {
 protected:
  Dots() {
    Start(SceneId::Dots);
    const auto all = world().FindAll<DotConnectItem>();
    dots.assign(all.begin(), all.end());
    for (int i = 0; i < 6; ++i)
      dots[i]->type = i == 3 ? DotConnectItemType::Orange : DotConnectItemType::Blue;
  }

  void DragTo(Vec3 point) {
    game().platform.input.Touch(world().Find<Camera>()->WorldToScreen(point));
    session->Step();
  }
  void DragOver(std::initializer_list<int> indices) {
    for (const int i : indices) DragTo(dots[i]->object().Position());
  }
  void Release() {
    session->Lift();
    session->Step();
  }

  // A destroyed dot turns its reference false, so it is tested before its effect is read.
  std::vector<int> Selected() const {
    std::vector<int> selected;
    for (int i = 0; i < std::ssize(dots); ++i) {
      if (dots[i] && dots[i]->selectionEffectItem->Active()) selected.push_back(i);
    }
    return selected;
  }
  size_t LinePoints() { return world().Find<LineRenderer>()->points.size(); }

  std::vector<Ref<DotConnectItem>> dots;
};

TEST_F(Dots, AChainGrowsInOneColourIsUndoneBackwardAndIsDestroyedOnRelease) {
  DragOver({0, 1, 2, 3});
  EXPECT_THAT(Selected(), ElementsAre(0, 1, 2));
  // Three chosen dots, plus the finger, which rests on the orange dot that did not join.
  EXPECT_EQ(LinePoints(), 4U);
  // Going back to the dot before the last drops the last, here 2.
  DragOver({1});
  EXPECT_THAT(Selected(), ElementsAre(0, 1));

  Release();
  EXPECT_FALSE(dots[0] || dots[1]);
  EXPECT_TRUE(dots[2]);
  EXPECT_EQ(LinePoints(), 0U);

  DragOver({3});
  EXPECT_THAT(Selected(), ElementsAre(3));
  EXPECT_EQ(LinePoints(), 1U);
}

TEST_F(Dots, ADotOutOfReachDoesNotJoinAndASingleDotIsLetGo) {
  // Dot 4 has the right colour but lies two places from 2.
  DragOver({2, 4, 5});
  EXPECT_THAT(Selected(), ElementsAre(2));
  Release();
  EXPECT_TRUE(dots[2]);
  EXPECT_THAT(Selected(), ElementsAre());
}

// A finger that rests between the gems picks nothing and says nothing, and the line still reaches it.
TEST_F(Dots, TheBareBoardIsNeverPickedButTheLineFollowsTheFingerOverIt) {
  session->TakeNews();
  for (int frame = 0; frame < 30; ++frame) DragTo({0, 0, 0});
  EXPECT_THAT(Selected(), ElementsAre());
  Release();
  EXPECT_THAT(session->TakeNews().log, ElementsAre());

  DragOver({0});
  const Vec3 between = (dots[0]->object().Position() + dots[1]->object().Position()) / 2.0f;
  DragTo(between + Vec3(0, -0.3f, 0.45f));
  EXPECT_EQ(LinePoints(), 2U);
  EXPECT_THAT(session->TakeNews().log, ElementsAre());
}

TEST_F(Dots, SomethingOnTheDotsLayerWithoutADotIsReported) {
  Object& stray = world().Create("Stray", {0, 0.3f, 0});
  stray.layer = layers::kDots;
  stray.Add<SphereCollider>(0.4f);
  session->Step();
  // Empties the log so that only the drag's own message is compared.
  session->TakeNews();
  DragTo({0, 0.3f, 0});
  EXPECT_THAT(Selected(), ElementsAre());
  EXPECT_THAT(session->TakeNews().log,
              ElementsAre("Raycasted Item needs to have DotConnectItem script attached"));
}

}  // namespace
}  // namespace lf
