/*
 * Checks when a door opens and closes, using tagged bodies placed in its trigger. A body is
 * created at the door's own position, so it stands inside at once; tests then move it, retag it,
 * destroy it or change its layer and read the animator's "Open" flag.
 */
#include "heist/door.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "frame/layers.h"
#include "frame/tags.h"
#include "support/engine_test.h"

namespace lf {
namespace {

class DoorTest : public EngineTest {
 protected:
  DoorTest() {
    door.anim = frame.Add<Animator>();
    frame.Add<BoxCollider>(Vec3(3)).SetTrigger(true);
  }

  Object& StandInIt(std::string_view tag) {
    Object& body = world.Create("Body");
    body.tag = tag;
    // A kinematic body is not moved by gravity, so it stays in the trigger.
    body.Add<RigidBody>().SetKinematic(true);
    body.Add<CapsuleCollider>();
    return body;
  }

  bool Opens() {
    // Physics and the door need steps to notice a change before the flag is read.
    Step(3);
    return door.anim->GetBool("Open");
  }

  // Must be declared before `door`, whose initialiser uses it.
  Object& frame = world.Create("Door");
  Door& door = frame.Add<Door>();
};

TEST_F(DoorTest, ASideDoorOpensForEnemiesOnly) {
  door.sideDoor = true;
  StandInIt(tags::kPlayer);
  StandInIt(tags::kCompanion);
  EXPECT_FALSE(Opens());
  Object& enemy = StandInIt(tags::kEnemy);
  EXPECT_TRUE(Opens());
  enemy.SetPosition({9, 0, 0});
  EXPECT_FALSE(Opens());
}

TEST_F(DoorTest, ClosesOnceNobodyInItIsAlive) {
  Object& enemy = StandInIt(tags::kEnemy);
  Object& helper = StandInIt(tags::kCompanion);
  Object& player = StandInIt(tags::kPlayer);
  EXPECT_TRUE(Opens());
  // Nobody walks out in this test: each one stops counting where it stands, and the player alone
  // still holds the door open.
  enemy.tag = kUntagged;
  helper.Destroy();
  EXPECT_TRUE(Opens());
  player.layer = layers::kDead;
  EXPECT_FALSE(Opens());
}

}  // namespace
}  // namespace lf
