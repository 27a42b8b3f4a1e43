/*
 * Sets up a scene's lights and its cameras. Each view is given as the world units to be seen
 * across a 9:16 portrait screen, which ViewOffset turns into a camera position at a fixed pitch.
 * The overview and follow cameras both build on AddViewCamera and add the main camera themselves,
 * so a scene needs just one of them.
 */
#include "content/prefabs/stage.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

constexpr Color kNightLight{0.48f, 0.55f, 0.86f};
constexpr Color kRoomLight{1.02f, 0.99f, 0.95f};
/// It takes some of the night's blue away, or the two would add up to grey.
constexpr Color kLampLight{0.85f, 0.50f, -0.18f};

constexpr float kPitch = 55;
constexpr float kFieldOfView = 45;
constexpr float kFollowDamping = 0.22f;
/// The player stands a little below the middle, since the way leads up the screen.
constexpr float kLookAhead = 1.5f;

Vec3 ViewOffset(float unitsAcross) {
  // The width gives the height at 16:9, and half of that over the tangent of half the field of
  // view gives the distance. For 9 units across: 16 high, 8 / tan(22.5°), about 19.3 units back
  // from the focus.
  const float distance = unitsAcross * 16 / 9 / 2 / std::tan(glm::radians(kFieldOfView / 2));
  return FromEuler({kPitch, 0, 0}) * kForward * -distance;
}

}  // namespace

Lighting& AddNightLighting(World& world) {
  auto& lighting = world.Create("Lighting").Add<Lighting>();
  lighting.ambient = kNightLight;
  return lighting;
}

GroundLight& AddRoomLight(Object& parent, Vec3 centre, Vec2 size) {
  return parent.AddChild("Room Light", centre)
      .Add<GroundLight>(GroundLight::Shape::Room, size * 0.5f, kRoomLight);
}

GroundLight& AddLampLight(Object& parent, Vec3 centre, float radius, float strength) {
  return parent.AddChild("Lamp Light", centre)
      .Add<GroundLight>(GroundLight::Shape::Pool, Vec2(radius), kLampLight.Shaded(strength));
}

Camera& AddMainCamera(World& world) { return world.Create("Main Camera").Add<Camera>(); }

VirtualCamera& AddViewCamera(World& world, std::string name, Vec3 focus, float unitsAcross) {
  Object& object = world.Create(std::move(name), focus + ViewOffset(unitsAcross));
  object.SetRotation(FromEuler({kPitch, 0, 0}));
  auto& view = object.Add<VirtualCamera>();
  view.fieldOfView = kFieldOfView;
  return view;
}

void AddOverviewCamera(World& world, Vec2 low, Vec2 high, float aspect) {
  // The near edge looms larger than the middle, and the depth is foreshortened.
  constexpr float kNearEdgeGain = 1.2f;
  const Vec2 size = high - low;
  // The larger need wins, so the whole area fits. At an aspect of 9/16, an area 10 wide and 20
  // deep asks for 12 by its width and about 9.2 by its depth, which makes 12. Wider screens need
  // less for the width; narrower ones get no extra.
  const float across = std::max(size.x * kNearEdgeGain * std::min(9 / (16 * aspect), 1.0f),
                                size.y * std::sin(glm::radians(kPitch)) * 9 / 16);
  const Vec2 focus = low + size * Vec2(0.5f, 0.4f);
  AddViewCamera(world, "Overview", {focus.x, 0, focus.y}, across);
  AddMainCamera(world).farPlane = 3 * glm::length(ViewOffset(across));
}

Vec3 FollowOffset(float unitsAcross) { return ViewOffset(unitsAcross) + kForward * kLookAhead; }

VirtualCamera& AddFollowCamera(World& world, Object& target, float unitsAcross, float wideCloseUp) {
  VirtualCamera& view = AddViewCamera(world, "Follow Camera", target.Position(), unitsAcross);
  view.follow = target;
  view.followOffset = FollowOffset(unitsAcross);
  view.damping = Vec3(kFollowDamping);
  view.object().Add<CameraNoise>();

  Camera& main = AddMainCamera(world);
  main.wideCloseUp = wideCloseUp;
  Object& camera = main.object();
  // The main camera starts where the follow view will settle, so the scene does not open with a
  // sweep towards the target.
  camera.SetPosition(target.Position() + view.followOffset);
  camera.SetRotation(view.object().Rotation());
  return view;
}

}  // namespace lf
