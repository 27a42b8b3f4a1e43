#pragma once

#include "engine/render/camera.h"
#include "engine/render/lighting.h"

namespace lf {

/// The light of a night outdoors, on a new root object. Its `wash` is the alarm's red.
Lighting& AddNightLighting(World& world);
/// Lights a rectangle of floor warmly, as a room is lit.
GroundLight& AddRoomLight(Object& parent, Vec3 centre, Vec2 size);
/// A warm pool of light on the ground.
GroundLight& AddLampLight(Object& parent, Vec3 centre, float radius = 4.5f, float strength = 1);

/// The object "Main Camera".
Camera& AddMainCamera(World& world);
/// A view from the game's usual angle on a new root object, showing `unitsAcross` at `focus`.
VirtualCamera& AddViewCamera(World& world, std::string name, Vec3 focus, float unitsAcross = 16);
/// The main camera, and a view of the whole of a rectangle of (x, z) on a screen `aspect` times as wide as
/// high.
void AddOverviewCamera(World& world, Vec2 low, Vec2 high, float aspect);
/// The main camera, and a view that follows `target` and can be shaken. `wideCloseUp` goes to the camera.
VirtualCamera& AddFollowCamera(World& world, Object& target, float unitsAcross = 16, float wideCloseUp = 0);
/// Where a follow camera that shows that many units across stands from what it follows.
Vec3 FollowOffset(float unitsAcross = 16);

}  // namespace lf
