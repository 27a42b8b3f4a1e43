/*
 * Tests small helper components on objects put together by hand in a bare world, without a map.
 * Each test adds the components, wires their fields, drives them by calls, touches or running
 * time, and reads back positions, masses, particles or logged lines. Components that act when they
 * start are given a Step or a Run before they are checked.
 */
#include "actors/auxiliary/coin.h"
#include "actors/auxiliary/player_effects.h"
#include "actors/auxiliary/ragdoll_tools.h"
#include "actors/auxiliary/swipe_joystick.h"
#include "actors/player/player_input.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "frame/global_events.h"
#include "frame/global_ref.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"

namespace lf {
namespace {

using Auxiliary = EngineTest;

TEST_F(Auxiliary, ARunnerSwervesWithTheDragWithinItsTrack) {
  input.SetScreen({1080, 1920});
  GlobalRef::swipeJoystick = world.Create("Joystick").Add<SwipeJoystick>();
  Object& body = world.Create("Runner");
  body.Add<RigidBody>().SetKinematic(true);
  body.Add<PlayerInput>();
  auto& runner = body.Add<SwerveMovement_Runner>();
  runner.swerveDampTime = 0.05f;
  runner.forwardSpeed = 3;
  runner.mapXsize = 10;
  // One drag lasts a second in all, so at a forward speed of 3 it also carries the runner 3 along
  // z. The 0.9 s after lifting let the sideways move settle.
  const auto drag = [this](float pixels) {
    input.Touch({200, 500});
    input.Touch({200 + pixels, 500});
    Run(0.1f);
    input.Lift();
    Run(0.9f);
  };

  // 108 pixels are a fifth of half the screen's width, 540, which gives 0.2. On a track 10 wide
  // that moves the runner by 2.
  drag(108);
  EXPECT_FLOAT_EQ(GlobalRef::swipeJoystick->GetDirection().x, 0.2f);
  EXPECT_NEAR(body.Position().x, 2, 0.01f);
  EXPECT_NEAR(body.Position().z, 3, 0.1f);
  drag(-54);
  EXPECT_NEAR(body.Position().x, 1, 0.01f);
  // 700 / 540 is more than 1 and is held at 1. That would move the runner by 10, but the track
  // ends at 5, half its width from the middle.
  drag(700);
  EXPECT_FLOAT_EQ(GlobalRef::swipeJoystick->GetDirection().x, 1);
  EXPECT_NEAR(body.Position().x, 5, 0.01f);

  // Three drags have brought the runner to z = 9. With movement off, a fourth must change neither
  // x nor z.
  runner.SetAllMovement(false);
  drag(-300);
  EXPECT_LT(Distance(body.Position(), {5, 0, 9}), 0.1f);
}

TEST_F(Auxiliary, ARagdollIsCopiedByPartNamesAndItsMassesAreScaled) {
  Object& source = world.Create("Source");
  const auto addPart = [&](const char* name, float mass) -> Object& {
    auto& body = source.AddChild(name).Add<RigidBody>();
    body.mass = mass;
    body.SetKinematic(true);
    return body.object();
  };
  Object& head = addPart("Head", 2);
  Object& hips = addPart("Hips", 8);
  // The receiver has no part of this name, so the copying has to get past a part without a
  // partner.
  addPart("Tail", 1).Add<CharacterJoint>().connectedBody = hips.Get<RigidBody>();
  head.Add<SphereCollider>(0.3f);
  hips.Add<BoxCollider>(Vec3(2));
  auto& neck = head.Add<CharacterJoint>();
  neck.connectedBody = hips.Get<RigidBody>();
  neck.swing1Limit = {12};

  Object& receiver = world.Create("Receiver");
  Object& newHips = receiver.AddChild("Hips");
  // Head lies below Hips here but beside it in the source: parts are matched by name and not by
  // their place in the tree.
  Object& newHead = newHips.AddChild("Head");
  auto& setter = receiver.Add<RagdollSetter>();
  setter.ragdollParent = source;
  setter.objectReceiving = receiver;
  receiver.Add<RagdollMassAdjuster>().ragdollParent = receiver;
  Step();

  // The joint must hold the receiver's own hips. A plain copy of the field would tie the new head
  // to the source's body.
  EXPECT_EQ(newHead.Get<CharacterJoint>().connectedBody.Get(), &newHips.Get<RigidBody>());
  EXPECT_EQ(newHead.Get<CharacterJoint>().swing1Limit.limit, 12);
  EXPECT_EQ(newHead.Get<SphereCollider>().radius, 0.3f);
  EXPECT_FALSE(newHips.Get<BoxCollider>().Enabled());
  // The copied masses 2 and 8 make 10 and are scaled to 100, so by ten. The tail's 1 was not
  // copied and does not count.
  EXPECT_FLOAT_EQ(newHead.Get<RigidBody>().mass, 20);
  EXPECT_FLOAT_EQ(newHips.Get<RigidBody>().mass, 80);
  EXPECT_EQ(newHips.Get<RigidBody>().drag, 7);
}

TEST_F(Auxiliary, MassesThatCannotBeScaledAreReported) {
  Object& ragdoll = world.Create("Ragdoll");
  auto& adjuster = ragdoll.Add<RagdollMassAdjuster>();
  const ExpectedErrors errors;
  adjuster.UpdateMass(100);
  adjuster.ragdollParent = ragdoll;
  adjuster.UpdateMass(100);
  // Reaching 100 from a total of 0 would need the factor 100 / 0, so this mass has to be reported.
  ragdoll.Add<RigidBody>().mass = 0;
  adjuster.UpdateMass(100);
  // Matches number and order: the three calls together must log exactly these two lines.
  EXPECT_THAT(errors.lines,
              testing::ElementsAre("No rigidbodies found on selected object.", "Current mass too small: 0"));
}

TEST_F(Auxiliary, ACoinJumpsThenFliesToItsTargetAndPaysOnce) {
  const Ref<Coin> coin = world.Create("Coin").Add<Coin>();
  coin->object().Add<SphereCollider>(0.2f);
  coin->rb = coin->object().Add<RigidBody>();
  coin->target = world.Create("Purse", {8, 0, 0});
  int paid = 0;
  // The listener is tied to a component on the target, which outlives the coin.
  GlobalEvents::addMoney.Listen(coin->target->Add<PlayerAnimation>(), [&](int amount) { paid += amount; });

  Run(0.5f);
  EXPECT_GT(coin->object().Position().y, 0.5f);
  Run(3);
  // The coin has destroyed itself on arrival. A second payment would have made the sum 20.
  EXPECT_FALSE(coin);
  EXPECT_EQ(paid, 10);
}

TEST_F(Auxiliary, RipplesFollowThePlayerWhoseAnimatorHearsTheGameState) {
  Object& player = world.Create("Player", {1, 2, 3});
  auto& particles = player.Add<PlayerParticles>();
  particles.playerPos = player;
  particles.waterSplash = world.Create("Splash").Add<ParticleSystem>();
  // Endless, so the ripples do not stop by themselves and the last check can only pass through
  // StopWaterRipples.
  particles.waterRipples = world.Create("Ripples").Add<ParticleSystem>(ParticleStyle{.duration = kInfinity});
  particles.WaterSplash({4, 0, 0});
  // The step runs after each call. The second call finds the ripples playing and must not add to
  // them: 10 particles, not 20.
  for (int call = 0; call < 2; ++call, Step()) particles.PlayWaterRipples();
  EXPECT_EQ(particles.waterRipples->Particles().size(), 10U);
  EXPECT_EQ(particles.waterRipples->object().Position(), player.Position());
  EXPECT_EQ(particles.waterSplash->Particles().size(), 10U);
  particles.StopWaterRipples();
  EXPECT_FALSE(particles.waterRipples->IsPlaying());

  auto& animation = player.Add<PlayerAnimation>();
  animation.animator = player.Add<Animator>();
  // Playing sets MoveState to 1, and FinalMoment must set it back to 0.
  animation.SetAnimationState(GameController::GameState::Playing);
  EXPECT_EQ(animation.animator->GetInt("MoveState"), 1);
  animation.SetAnimationState(GameController::GameState::FinalMoment);
  EXPECT_EQ(animation.animator->GetInt("MoveState"), 0);
}

}  // namespace
}  // namespace lf
