#include "content/models/garage.h"
#include "hideout_fixture.h"
#include "playtest/session.h"

namespace lf {
namespace {

// A thumb held across a stall's front corner, or along its front while leaning into it, carries the
// player round the corner and on along the side it meets, rather than holding it where the corner is.
TEST_F(HideoutTest, ThePlayerSlidesPastAStallsCornerAndAlongItsFront) {
  Visit(4, 1);
  const Vec3 stall = world().GetByName("CREW Stall").Position();
  const Vec3 corner = stall + Vec3(garage::kStallSize.x / 2, 0, -garage::kStallSize.z / 2);
  struct Case {
    const char* name;
    Vec2 start;  // from the corner
    Vec3 thumb;
    Vec2 goal;  // a line, from the corner, that the player must cross: x beyond it if set, else z
  };
  const Case cases[] = {
      {"across the corner, nearly straight at it", {0.6f, -1.7f}, {-0.3f, 0, 0.95f}, {0, 1.6f}},
      {"along the front, leaning into it", {1.3f, -0.7f}, {-1, 0, 0.3f}, {-3.5f, 0}},
  };
  const Object& body = player().object();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session->Walk(corner.x + c.start.x, corner.z + c.start.y);
    const auto crossed = [&] {
      const Vec3 from = body.Position() - corner;
      return c.goal.x != 0 ? from.x < c.goal.x : from.z > c.goal.y;
    };
    bool passed = false;
    for (int frame = 0; frame < 90 && !passed; ++frame) {
      session->Steer(c.thumb);
      passed = crossed();
    }
    session->Lift();
    EXPECT_TRUE(passed) << "held at " << body.Position().x << ", " << body.Position().z;
  }
}

}  // namespace
}  // namespace lf
