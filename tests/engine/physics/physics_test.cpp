/*
 * Runs small scenes through the physics step and checks where bodies end up, what contact
 * listeners hear and what rays and overlaps find. PhysicsTest lays the floor and makes walls and
 * upright capsules, and each test then moves them by position, velocity, force or torque. Contacts
 * and movement show only after a step, whereas questions to the physics must see a change at once.
 * ContactLog, added to an object, turns its contacts into a list that can be compared.
 */
#include "engine/physics/physics.h"

#include <optional>

#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace lf {
namespace {

using testing::ElementsAre;

constexpr int kWallLayer = 3;
constexpr int kGhostLayer = 9;

class ContactLog : public Component {
 public:
  // Enters as "+name" and leaves as "-name" in one list, so a single comparison checks their order
  // and who was met.
  std::vector<std::string> events;
  int stays = 0;

 private:
  void OnEnter(Collider& other) override { events.push_back("+" + other.object().name); }
  void OnStay(Collider&) override { ++stays; }
  void OnLeave(Collider& other) override { events.push_back("-" + other.object().name); }
};

class PhysicsTest : public EngineTest {
 protected:
  // The floor's top is at y = 0, and the default capsule that Actor uses therefore rests with its
  // centre at y = 1.
  PhysicsTest() { world.Create("Floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(100, 1, 100)); }

  Object& Wall(Vec3 position) {
    Object& wall = world.Create("Wall", position);
    wall.layer = kWallLayer;
    wall.Add<BoxCollider>(Vec3(1, 2, 20));
    return wall;
  }

  RigidBody& Actor(std::string name, Vec3 position, bool kinematic) {
    Object& actor = world.Create(std::move(name), position);
    actor.Add<CapsuleCollider>();
    RigidBody& body = actor.Add<RigidBody>();
    body.SetKinematic(kinematic);
    // Keeps the capsule upright, as it would otherwise be free to topple.
    body.freezeRotation = true;
    return body;
  }

  Physics& physics = engine.physics;
};

TEST_F(PhysicsTest, ASteeredBodySlidesAlongWallsOfTheLayersItMeets) {
  Wall({3, 1, 0});
  physics.SetLayersMeet(kGhostLayer, kWallLayer, false);
  RigidBody& body = Actor("Player", {0, 3, 0}, false);
  const auto steer = [&] {
    // Sets only the sideways speed anew and hands the vertical one back, so that gravity goes on
    // adding up.
    for (int frame = 0; frame < 60; ++frame, Step()) body.velocity = {5, body.velocity.y, 2};
  };

  steer();
  // The wall's face is at x = 2.5 and the capsule is 0.5 in radius, so it stops at 2. Along the
  // wall it still goes its full 2 units in the second, and it has dropped from 3 to the floor.
  EXPECT_LT(Distance(body.object().Position(), {2, 1, 2}), 0.06f);

  body.object().layer = kGhostLayer;
  steer();
  // Now that its layer no longer meets the wall's, it goes straight through: 2 + 5 = 7.
  EXPECT_NEAR(body.object().Position().x, 7, 0.15f);

  body.velocity = {};
  // A position set from outside must hold; the body may not be drawn back to where the simulation
  // last had it.
  body.object().SetPosition({-20, 1, 0});
  Step(2);
  EXPECT_LT(Distance(body.object().Position(), {-20, 1, 0}), 0.02f);
}

TEST_F(PhysicsTest, ABodyMovesEvenlyAtAnyFrameRate) {
  RigidBody& body = Actor("Player", {0, 1, 0}, false);
  body.velocity = {6, 0, 0};
  Step(2);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = body.object().Position().x;
    // These frames are shorter than a physics step of a sixtieth, so unsmoothed the body would
    // stand still in some and jump 0.1 in others, instead of moving 0.042 in each.
    engine.Step(1.0f / 144);
    EXPECT_NEAR(body.object().Position().x - before, 6.0f / 144, 1e-3f);
  }
}

TEST_F(PhysicsTest, AForceLastsOneStepAndATorqueSpins) {
  RigidBody& body = world.Create("Painting", {0, 10, 0}).Add<RigidBody>();
  body.mass = 2;
  body.AddForce({0, 600, 0});
  body.AddTorqueImpulse({1, 0, 0});
  Run(0.5f);
  // 600 on a mass of 2 for one sixtieth of a second gives 5, and gravity then takes off half a
  // second's worth. A force that lasted would have given 150.
  EXPECT_NEAR(body.velocity.y, 5 - 9.81f / 2, 0.01f);
  EXPECT_LT(body.object().Forward().y, -0.5f);
}

TEST_F(PhysicsTest, AColliderWhoseBodyIsSwitchedOffStandsStillAndBlocksWhatFalls) {
  Object& shelf = world.Create("Shelf", {0, 3, 0});
  shelf.Add<BoxCollider>(Vec3(4, 1, 4));
  RigidBody& held = shelf.Add<RigidBody>();
  // Without gravity the shelf is still at its height when its body is switched off.
  held.useGravity = false;
  Step();
  held.SetEnabled(false);
  RigidBody& crate = world.Create("Crate", {0, 6, 0}).Add<RigidBody>();
  crate.object().Add<BoxCollider>(Vec3(1));
  Run(2);
  // The shelf's top is at 3.5, and half the crate comes on top of that.
  EXPECT_NEAR(crate.object().Position().y, 4, 0.05f);
  EXPECT_EQ(shelf.Position(), Vec3(0, 3, 0));
}

TEST_F(PhysicsTest, TriggersReportBodiesButNotSceneryOrDormantParts) {
  for (const bool round : {true, false}) {
    Object& zone = world.Create("Zone", {0, 1, 0});
    // Sphere and box both reach 2 units along x and z. With the guard's radius of 0.5, contact
    // begins at 2.5: it is outside at 2.6 and inside at 2.4.
    if (round) zone.Add<SphereCollider>(2.0f).SetTrigger(true);
    if (!round) zone.Add<BoxCollider>(Vec3(4)).SetTrigger(true);
    const ContactLog& log = zone.Add<ContactLog>();
    Object& guard = Actor("Guard", {2.6f, 1, 0}, true).object();
    const ContactLog& guardLog = guard.Add<ContactLog>();
    // Stands right where the guard does. A kinematic body whose collider is a trigger is a dormant
    // part, so "+Limb" must not turn up in the guard's log.
    Object& limb = Actor("Limb", {2.6f, 1, 0}, true).object();
    limb.Get<Collider>().SetTrigger(true);
    Step();
    // The zone also reaches down into the floor, which must not be reported either.
    EXPECT_THAT(log.events, ElementsAre());

    guard.SetPosition({2.4f, 1, 0});
    // The first of these steps is the enter and the other two are the stays counted below. The
    // second visit lasts one step, so it adds none.
    Step(3);
    guard.SetPosition({0, 1, 2.6f});
    Step();
    guard.SetPosition({0, 1, 0});
    Step();
    // Switching the collider off inside the zone has to count as leaving it.
    guard.Get<Collider>().SetEnabled(false);
    Step();
    EXPECT_THAT(log.events, ElementsAre("+Guard", "-Guard", "+Guard", "-Guard"));
    EXPECT_THAT(guardLog.events, ElementsAre("+Zone", "-Zone", "+Zone", "-Zone"));
    EXPECT_EQ(log.stays, 2);
    // Cleared away so that the second shape is tested alone.
    for (Object* used : {&zone, &guard, &limb}) used->Destroy();
    Step();
  }
}

TEST_F(PhysicsTest, AListenerAddedLaterHearsContactsOfAnObjectThatHadNone) {
  Object& zone = world.Create("Zone", {0, 1, 0});
  zone.Add<SphereCollider>(2.0f).SetTrigger(true);
  Object& guard = Actor("Guard", {0, 1, 0}, true).object();
  Step(3);
  const ContactLog& log = zone.Add<ContactLog>();
  Step();
  guard.SetPosition({5, 1, 0});
  Step();
  // The contact began before anyone listened, so there is no late "+Guard", only one stay and the
  // leave.
  EXPECT_THAT(log.events, ElementsAre("-Guard"));
  EXPECT_EQ(log.stays, 1);
}

TEST_F(PhysicsTest, ADormantPartFollowsAMoveAndFallsWhenItGoesLimp) {
  RigidBody& part = Actor("Part", {0, 3, 0}, true);
  Collider& shape = part.object().Get<Collider>();
  shape.SetTrigger(true);
  Step(3);
  // Takes effect with the next step, not at once.
  part.MovePosition({2, 3, 0});
  Step();
  EXPECT_LT(Distance(part.object().Position(), {2, 3, 0}), 1e-3f);

  part.SetKinematic(false);
  // As a trigger it would fall through the floor; solid again, it lands on it.
  shape.SetTrigger(false);
  Run(2);
  EXPECT_NEAR(part.object().Position().y, 1, 0.05f);
}

TEST_F(PhysicsTest, ACapsuleComesToRestOnABoxWhicheverWayItLands) {
  struct Crate {
    Vec3 center;
    Vec3 size;
    Vec3 turn{0};
  };
  struct Case {
    const char* name;
    Vec3 tilt;
    std::optional<Crate> crate;
    // Height of the capsule's centre: its radius of 0.25 when lying, half its length of 2 when
    // standing, plus the top of whatever it lies on.
    float restingHeight;
    bool lying;
  };
  for (const Case& landing : {
           Case{"flat on the floor", {0, 0, 90}, {}, 0.25f, true},
           Case{"on its end", {0, 0, 0}, {}, 1, false},
           Case{"tilted, and so toppling", {0, 0, 60}, {}, 0.25f, true},
           Case{"flat on a crate on its side",
                {0, 0, 90},
                Crate{{0, 1, 0}, {2, 1, 2}, {90, 0, 0}},
                2.25f,
                true},
           Case{"balanced across a beam", {0, 0, 90}, Crate{{0, 0.5f, 0}, {0.6f, 1, 4}}, 1.25f, true},
       }) {
    SCOPED_TRACE(landing.name);
    Object* crate = nullptr;
    if (landing.crate) {
      crate = &world.Create("Crate", landing.crate->center);
      crate->SetRotation(FromEuler(landing.crate->turn));
      crate->Add<BoxCollider>(landing.crate->size);
    }
    Object& capsule = world.Create("Capsule", {0, 3.5f, 0});
    capsule.SetRotation(FromEuler(landing.tilt));
    capsule.Add<CapsuleCollider>(0.25f, 2.0f);
    RigidBody& body = capsule.Add<RigidBody>();
    // The standing case is held upright, since the slightest push would topple it. The others have
    // to find their rest freely.
    body.freezeRotation = !landing.lying;
    Run(4);

    EXPECT_NEAR(capsule.Position().y, landing.restingHeight, 0.02f);
    // The capsule's long axis against straight up: 0 when lying, 1 when standing, whichever end is
    // on top.
    EXPECT_NEAR(std::abs(glm::dot(capsule.Rotation() * kUp, kUp)), landing.lying ? 0 : 1, 0.02f);
    EXPECT_LT(glm::length(body.velocity), 0.05f);
    capsule.Destroy();
    if (crate) crate->Destroy();
    Step();
  }
}

TEST_F(PhysicsTest, QuestionsSeeSolidCollidersWhereTheyAreNow) {
  Object& wall = Wall({8, 1, 0});
  Object& guard = Actor("Guard", {4, 1, 0}, true).object();
  world.Create("Zone", {2, 1, 0}).Add<SphereCollider>().SetTrigger(true);
  Step();
  const Vec3 eye{0, 1, 0};

  // The zone at x = 2 is nearer, but it is a trigger, so the ray passes through it and meets the
  // guard's side at 3.5.
  EXPECT_EQ(&physics.Raycast(eye, kRight)->collider->object(), &guard);
  EXPECT_NEAR(physics.Raycast(eye, kRight)->distance, 3.5f, 0.01f);
  EXPECT_NEAR(physics.Raycast(eye, kRight, 99, MaskOf(kWallLayer))->distance, 7.5f, 0.01f);
  EXPECT_FALSE(physics.Raycast(eye, kRight, 3.4f));
  // A ray that starts inside a collider does not hit that one.
  EXPECT_EQ(&physics.Raycast(guard.Position(), kRight)->collider->object(), &wall);
  // The radius of 0.9 reaches past the guard's side at 3.5 but stays just clear of the floor.
  EXPECT_THAT(physics.OverlapSphere({3, 1, 0}, 0.9f), ElementsAre(&guard.Get<Collider>()));

  guard.SetActive(false);
  // No step follows, so the ray must already see both changes: the guard is gone, and the wall,
  // now 4 thick, has its face at 8 - 2 = 6.
  wall.SetLocalScale({4, 1, 1});
  EXPECT_NEAR(physics.Raycast(eye, kRight)->distance, 6, 0.01f);
}

TEST_F(PhysicsTest, AJointHoldsItsAnchorAndItsTwistLimits) {
  for (const float push : {-1.0f, 1.0f}) {
    // The two rounds are 18 units apart because the first trunk stays in the world during the
    // second.
    RigidBody& trunk = world.Create("Trunk", {push * 9, 9, 0}).Add<RigidBody>();
    // So heavy that the limb hardly moves it, which makes it an almost fixed support.
    trunk.mass = 1000;
    Object& limb = trunk.object().AddChild("Limb", {0, -1, 0});
    limb.Add<CapsuleCollider>(0.1f, 1.0f, Vec3(0, -0.5f, 0));
    RigidBody& body = limb.Add<RigidBody>();
    trunk.useGravity = body.useGravity = false;
    limb.Add<CharacterJoint>().connectedBody = trunk;
    // Keeps pushing the same way for a second and a half, so the limb is driven against its limit
    // and held there.
    for (int frame = 0; frame < 90; ++frame, Step()) body.AddTorqueImpulse({push * 0.02f, 0, 0});

    // The twist limits are not symmetrical: 70 degrees one way and 20 the other, so each direction
    // needs a round of its own.
    EXPECT_NEAR(SignedAngle(kForward, limb.LocalRotation() * kForward, kRight), push > 0 ? 70 : -20, 3);
    EXPECT_LT(Distance(limb.LocalPosition(), {0, -1, 0}), 0.02f);
  }
}

}  // namespace
}  // namespace lf
