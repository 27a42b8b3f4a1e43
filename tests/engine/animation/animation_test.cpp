/*
 * Drives animators, clip players and hand IK by stepping the world and reading where objects end
 * up. Slide makes a pose that writes its progress into the panel's x, so a single number read
 * through Shown tells both which clip is playing and how far it has got. The counter beside it
 * tells whether poses are still being applied at all.
 */
#include "engine/animation/clip_player.h"
#include "engine/animation/hand_ik.h"
#include "support/engine_test.h"

namespace lf {
namespace {

class AnimationTest : public EngineTest {
 protected:
  /// Shows its progress as the object's x, counted from `base`.
  Pose Slide(float base = 0) {
    return [this, base](Object& object, float t) {
      object.SetLocalPosition({base + t, 0, 0});
      ++poses;
    };
  }
  float Shown() const { return panel.Position().x; }

  // Starts at -1, where no Slide used here puts it, so a reading of 0 proves that a pose was
  // applied.
  Object& panel = world.Create("Panel", {-1, 0, 0});
  int poses = 0;
};

TEST_F(AnimationTest, ASwitchTurnsBackMidwayRestsAndStartsOverWhenReactivated) {
  Animator& animator = panel.Add<Animator>().AddSwitch("Show", 1, Slide());
  Step();
  EXPECT_EQ(Shown(), 0);
  animator.SetBool("Show", true);
  Run(0.5f);
  animator.SetBool("Show", false);
  Run(0.25f);
  // Half a second forwards and a quarter back leave the one-second switch at 0.5 - 0.25 = 0.25.
  EXPECT_NEAR(Shown(), 0.25f, 1e-4f);

  animator.SetBool("Show", true);
  Run(1);
  poses = 0;
  // Setting the value it already has must not replay the switch, and one that has arrived applies
  // no more poses.
  animator.SetBool("Show", true);
  Run(1);
  EXPECT_EQ(poses, 0);

  panel.SetActive(false);
  panel.SetActive(true);
  // With the world's time stopped the restarted switch stays at 0, until realTime lets it run on
  // the real clock.
  world.timeScale = 0;
  Run(0.5f);
  EXPECT_EQ(Shown(), 0);
  animator.realTime = true;
  Run(0.5f);
  EXPECT_NEAR(Shown(), 0.5f, 1e-4f);
}

TEST_F(AnimationTest, StatesFollowTriggersBoolsAndTheEndsOfClips) {
  Animator& animator = panel.Add<Animator>()
                           .AddState("Rest", {})
                           .AddState("Open", {0.5f, Slide(10)})
                           .AddState("Pulse", {1, Slide(20), true})
                           .AddTransition(Animator::kAnyState, "Open", Animator::WhenTrigger("enable"))
                           .AddTransition("Open", "Pulse")
                           .AddTransition("Pulse", "Rest", Animator::WhenBool("Done"));
  Run(1);
  animator.SetTrigger("enable");
  Run(0.25f);
  EXPECT_NEAR(Shown(), 10.5f, 0.05f);
  Run(2.5f);
  // 2.75 s after the trigger, Open has used 0.5 s and the looping Pulse is 2.25 s in, a quarter
  // through its third round.
  EXPECT_NEAR(Shown(), 20.25f, 0.05f);
  animator.SetBool("Done", true);
  Step();
  EXPECT_EQ(animator.CurrentState(), "Rest");
  EXPECT_THROW(animator.Play("Missing"), std::logic_error);
}

TEST_F(AnimationTest, AClipPlayerWaitsToBeAskedAndHoldsTheLastPose) {
  ClipPlayer& player = panel.Add<ClipPlayer>().AddClip("Hurt", {0.2f, Slide()});
  Run(1);
  EXPECT_EQ(poses, 0);
  player.Play("Hurt");
  Run(1);
  EXPECT_EQ(Shown(), 1);
}

TEST_F(AnimationTest, AHandReachesItsTargetByItsWeightOnAScaledAndTurnedFigure) {
  Object& figure = world.Create("Figure");
  figure.SetLocalScale(Vec3(2));
  figure.SetLocalRotation(FromYaw(70));
  Object& upperArm = figure.AddChild("Upper arm");
  Object& forearm = upperArm.AddChild("Forearm", {0, -0.4f, 0});
  const Object& hand = forearm.AddChild("Hand", {0, -0.3f, 0});
  Object& target = world.Create("Target", {0.9f, 0.2f, 0.3f});
  // Straightens the arm each frame, so that the weight blends from the same hanging pose and not
  // from the last frame's reach.
  figure.Add<Animator>().AddMotion([&](Animator&, float) {
    upperArm.SetLocalRotation(kNoRotation);
    forearm.SetLocalRotation(kNoRotation);
  });
  HandIk& ik = figure.Add<HandIk>();
  ik.leftHand = {.target = target, .arm = {upperArm, forearm, 0.3f}};

  for (const float weight : {1.0f, 0.5f, 0.0f}) {
    ik.weight = weight;
    Step();
    // The scale of 2 makes the arm 2 * (0.4 + 0.3) = 1.4 long, so the hand hangs at y = -1.4 when
    // the weight is 0.
    EXPECT_LT(Distance(hand.Position(), Lerp(Vec3(0, -1.4f, 0), target.Position(), weight)), 0.01f) << weight;
  }
  ik.weight = 1;
  // Far out of reach: the arm can only stretch out straight towards it, 1.4 along x.
  target.SetPosition({9, 0, 0});
  Step();
  EXPECT_LT(Distance(hand.Position(), {1.4f, 0, 0}), 0.01f);
}

}  // namespace
}  // namespace lf
