#pragma once

#include "engine/scene/world.h"

// Everybody who walks, with rules, bodies, sensors, bars and tags wired. Each is a new root object at
// the origin, at the height at which it stands.
namespace lf {

class PlayerController;

inline constexpr float kBodyRadius = 0.45f;
/// The outer edge of the ring drawn on the floor around the player.
inline constexpr float kPlayerRingRadius = 0.8f;
/// How far a pad's trigger reaches beyond its drawing, so that the pad opens as the player's ring meets
/// what is drawn, and not only once the body has gone that far.
inline constexpr float kRingReach = kPlayerRingRadius - kBodyRadius;

/// The thief, with a gun and its sensor, or with empty hands. The caller gives it its `joystick` and,
/// in a heist, its `levelManager`. Call it while a scene is being wired.
PlayerController& AddPlayer(World& world, Vec3 floorPosition, bool armed = true);

Object& MakeHelper(World& world);
Object& MakeGuard(World& world);
Object& MakeBigGuard(World& world);
Object& MakeGunner(World& world);

/// The player, and a helper who carries the take: their shapes show through whatever hides them, and
/// what floats over the world thins out over them.
bool KeptInSight(const Object& actor);

/// Every scene in which shots can be fired needs these.
void AddTracerPools(World& world);

}  // namespace lf
