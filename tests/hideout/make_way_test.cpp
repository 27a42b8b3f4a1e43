#include "content/prefabs/people.h"
#include "engine/physics/rigid_body.h"
#include "frame/tags.h"
#include "hideout/hideout_fixture.h"
#include "hideout/play_position.h"
#include "playtest/session.h"

namespace lf {
namespace {

struct Crossing {
  float secondsToThePad = 0;
  /// Frames in which a helper stood inside the player's body.
  int inThePlayer = 0;
};

// The player goes to the truck's pad through the crew that has gathered round them, stands there, walks
// back through them and returns.
Crossing CrossTheCrew(Session& session, World& world) {
  Crossing crossing;
  int frames = 0;
  session.beforeFrame = [&] {
    ++frames;
    const Vec3 player = world.Find<PlayerController>()->object().Position();
    for (const Ref<Object>& member : CompanionsManager::In(world).allCompanions) {
      if (member->tag == tags::kPlayer) continue;
      if (HorizontalDistance(member->Position(), player) < 2 * kBodyRadius) {
        ++crossing.inThePlayer;
        break;
      }
    }
  };
  session.Wait(4);
  const Vec3 pad = world.Find<PlayPosition>()->object().Position();
  frames = 0;
  crossing.inThePlayer = 0;
  session.Walk(pad.x, pad.z);
  crossing.secondsToThePad = static_cast<float>(frames) / 60;
  session.Wait(3);
  session.Walk(0, -6);
  session.Wait(3);
  session.Walk(pad.x, pad.z);
  session.beforeFrame = nullptr;
  return crossing;
}

// Nine helpers step out of the player's way and go round them: the player reaches the pad as soon as
// they would alone, and no helper ever stands in them.
TEST_F(HideoutTest, TheCrewMakesWayForThePlayer) {
  Visit(5, 1);
  const Crossing alone = CrossTheCrew(*session, world());
  prefs().Set(keys::kHelpers, 9);
  Visit(5, 1);
  ASSERT_EQ(Helpers(), 9);
  const Crossing crowded = CrossTheCrew(*session, world());
  EXPECT_NEAR(crowded.secondsToThePad, alone.secondsToThePad, 0.1f);
  EXPECT_EQ(crowded.inThePlayer, 0);
}

}  // namespace
}  // namespace lf
