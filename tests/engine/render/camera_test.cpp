/*
 * Moves views, screens and followed objects about and checks where the main camera comes to stand
 * and how it maps points between world and screen. The first two tests vary the screen and the
 * close-up, the third the virtual cameras that the main one follows. Changes are followed by a
 * step before the camera is read, so that it has taken them up.
 */
#include "content/prefabs/stage.h"
#include "support/engine_test.h"

namespace lf {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, EveryScreenShowsAtLeastThePortraitViewAndMapsBothWays) {
  Camera& camera = AddMainCamera(world);
  AddViewCamera(world, "View", {10, 0, 20});
  Step();
  for (const Vec2& size : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
    input.SetScreen(size);
    Step();
    const Vec3 edge = camera.WorldToScreen({18, 0, 20});
    // The point 8 units right of the view's centre must fall on the edge of the portrait part. At
    // 1280x720 that part is 720 * 9 / 16 = 405 wide, so the edge is at 640 + 202.5 = 842.5; at
    // 1080x2400 it is the screen's own edge, 1080.
    EXPECT_NEAR(edge.x, size.x / 2 + std::min(size.x, size.y * 9 / 16) / 2, 0.5f);
    EXPECT_NEAR(edge.y, size.y / 2, 0.5f);

    const Vec3 point(7, 1, 26);
    const Vec3 onScreen = camera.WorldToScreen(point);
    EXPECT_GT(onScreen.y, size.y / 2);
    EXPECT_LT(Distance(camera.ScreenToWorld(onScreen), point), 0.001f);
    const Ray ray = camera.ScreenRay(onScreen);
    EXPECT_LT(AngleBetween(ray.direction, point - ray.origin), 0.01f);
  }
}

// A wide screen that comes nearer shows a thing as much taller as its share of the world's area is less,
// wholly or in part; a portrait screen is left as it is, and the screen still maps both ways.
TEST_F(CameraTest, AWideScreenComesNearerByItsCloseUp) {
  Camera& camera = AddMainCamera(world);
  AddViewCamera(world, "View", {10, 0, 20});
  const Vec3 top(10, 0, 21);
  const auto tallness = [&](Vec2 size, float closeUp) {
    camera.wideCloseUp = closeUp;
    input.SetScreen(size);
    Step();
    return (camera.WorldToScreen(top).y - camera.WorldToScreen({10, 0, 20}).y) / size.y;
  };
  // About 3.16, so a full close-up makes things 1.78 times as tall and a half one 1.33 times.
  constexpr float kWiderThanPortrait = (1280.0f / 720) / (9.0f / 16);
  for (const auto& [size, closeUp, taller] :
       {std::tuple(Vec2(1280, 720), 1.0f, std::sqrt(kWiderThanPortrait)),
        std::tuple(Vec2(1280, 720), 0.5f, std::pow(kWiderThanPortrait, 0.25f)),
        std::tuple(Vec2(540, 960), 1.0f, 1.0f), std::tuple(Vec2(1080, 2400), 1.0f, 1.0f)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " at " << closeUp);
    EXPECT_NEAR(tallness(size, closeUp) / tallness(size, 0), taller, 0.001f);
    // The two calls above may run in either order, so the close-up must be set again here.
    camera.wideCloseUp = closeUp;
    Step();
    const Vec3 onScreen = camera.WorldToScreen(top);
    EXPECT_LT(Distance(camera.ScreenToWorld(onScreen), top), 0.001f);
  }
}

TEST_F(CameraTest, FollowsWithALagBlendsToTheLatestViewAndShakes) {
  Object& player = world.Create("Player");
  VirtualCamera& follow = AddFollowCamera(world, player);
  const Object& camera = world.GetByName("Main Camera");
  player.SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(camera.Position().x, 5) << "the first frame does not glide in";

  player.SetPosition({9, 0, 0});
  Step(3);
  EXPECT_THAT(camera.Position().x, testing::AllOf(testing::Gt(5), testing::Lt(7)));
  Run(2);

  Object& other = AddViewCamera(world, "Other", {29, 0, 0}).object();
  AddViewCamera(world, "Outranked", {-50, 0, 0}).priority = 0;
  Run(0.5f);
  // Half a second into a blend of one second from 9 to 29 is the middle, 19; the later view at -50
  // has too low a priority to draw the camera.
  EXPECT_NEAR(camera.Position().x, 19, 0.1f);
  Run(0.6f);
  EXPECT_EQ(camera.Position().x, 29);
  other.Destroy();
  Run(1.1f);
  EXPECT_NEAR(camera.Position().x, 9, 0.001f);

  follow.object().Get<CameraNoise>().amplitudeGain = 1;
  Step();
  EXPECT_GT(Distance(camera.Position(), follow.object().Position()), 0.01f);
}

}  // namespace
}  // namespace lf
