/*
 * Puts a costumed figure on a wide floor and steps the engine to check its body in two states. As
 * a ragdoll it must settle in one piece and stand up again; as an animated walker it must not
 * slide on a planted foot.
 */
#include "content/prefabs/figure.h"

#include "actors/body/ragdoll.h"
#include "content/models/skeleton.h"
#include "engine/physics/collider.h"
#include "frame/layers.h"
#include "support/engine_test.h"

namespace lf {
namespace {

class FigureTest : public EngineTest {
 protected:
  FigureTest() {
    layers::SetWhichMeet(engine.physics);
    // One unit thick and centred at -0.5, so its top is at y = 0, from which the heights below are
    // measured.
    Object& floor = world.Create("Floor", {0, -0.5f, 0});
    floor.layer = layers::kFloor;
    floor.Add<BoxCollider>(Vec3(100, 1, 100));
  }

  Object& actor = world.Create("Actor", kUp* kActorHeight);
};

TEST_F(FigureTest, ARagdollComesToRestOnTheFloorInOnePieceAndCanStandUpAgain) {
  const Figure figure = AddFigure(actor, Costume::RiotGuard, 1.4f);
  const std::vector<RigidBody*> parts = figure.modelHolder.FindAllBelow<RigidBody>();
  ASSERT_EQ(parts.size(), 11u);
  Ragdoll ragdoll;
  ragdoll.Gather(figure.modelHolder);
  Step(5);
  std::vector<Vec3> joints;
  for (const RigidBody* part : parts) joints.push_back(part->object().LocalPosition());

  // The animator is off while physics moves the parts, so the two do not both pose them.
  figure.animator.SetEnabled(false);
  ragdoll.GoLimp();
  Run(3);
  for (size_t i = 0; i < parts.size(); ++i) {
    const Object& part = parts[i]->object();
    EXPECT_LT(glm::length(parts[i]->velocity), 0.1f) << part.name;
    EXPECT_THAT(part.Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.8f))) << part.name;
    // The first part may travel as the body falls; the others must keep their offsets, or a joint
    // has come apart.
    EXPECT_TRUE(i == 0 || Distance(part.LocalPosition(), joints[i]) < 0.03f) << part.name;
  }

  ragdoll.Stiffen();
  figure.animator.SetEnabled(true);
  Step(2);
  EXPECT_LT(Distance(figure.head.Position(), skeleton::kHeadCentre * 1.4f), 0.25f);
}

TEST_F(FigureTest, AFootOnTheGroundStaysWhereItIsAtAnySpeedAndInAnyDirection) {
  AddFigure(actor, Costume::Guard);
  const Object& shin = *actor.FindDescendant("Right Shin");
  for (const Vec3& velocity : {Vec3(0, 0, 3), Vec3(0, 0, 7), Vec3(5, 0, 0), Vec3(-3, 0, -4)}) {
    int planted = 0;
    Vec3 last{0};
    for (int frame = 0; frame < 150; ++frame) {
      actor.SetPosition(actor.Position() + velocity * kFixedStep);
      Step();
      const Vec3 sole = shin.ToWorld({0, -skeleton::kShinLength, 0});
      // Skips the first frames after a change of velocity, and needs the sole down in two
      // successive frames, so a landing is not counted as a slide.
      if (frame > 30 && sole.y < 0.003f && last.y < 0.003f) {
        ++planted;
        EXPECT_LT(HorizontalDistance(sole, last), 0.01f);
      }
      last = sole;
    }
    EXPECT_GT(planted, 10);
  }
}

}  // namespace
}  // namespace lf
