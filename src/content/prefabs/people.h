#pragma once

#include "engine/scene/world.h"

// Everybody who walks, with rules, bodies, sensors, bars and tags wired. Each is a new root object at
// the origin, at the height at which it stands.
namespace lf {

class PlayerController;

/// The thief, with a gun and its sensor, or with empty hands. The caller gives it its `joystick` and,
/// in a heist, its `levelManager`. Call it while a scene is being wired.
PlayerController& AddPlayer(World& world, Vec3 floorPosition, bool armed = true);

Object& MakeHelper(World& world);
Object& MakeGuard(World& world);
Object& MakeBigGuard(World& world);
Object& MakeGunner(World& world);

/// Every scene in which shots can be fired needs these.
void AddTracerPools(World& world);

}  // namespace lf
