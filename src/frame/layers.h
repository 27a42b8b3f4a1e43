#pragma once

namespace lf {
class Physics;
}

namespace lf::layers {

inline constexpr int kDefault = 0;    ///< Looks, and trigger zones that the player walks into.
inline constexpr int kFloor = 1;      ///< Walked on, and baked into the navigation surfaces.
inline constexpr int kWall = 2;       ///< Baked, and the only thing that blocks a line of sight.
inline constexpr int kFurniture = 3;  ///< Baked and solid, but shot over.
inline constexpr int kBarrier = 4;    ///< Stops the player alone, and is left out of the bakes.
inline constexpr int kPlayer = 5;
inline constexpr int kCompanion = 6;
inline constexpr int kEnemy = 7;
inline constexpr int kValuable = 8;
inline constexpr int kDead = 9;     ///< Meets floor, walls and furniture, and no living actor.
inline constexpr int kSensor = 10;  ///< Range volumes: they notice the living actors and nothing else.
inline constexpr int kRaftChunk = 11;
inline constexpr int kSeaBed = 12;  ///< What piranhas find their way over.
inline constexpr int kDots = 13;
/// Stops the player and is baked for the crew alone: the doors that only guards come through.
inline constexpr int kThievesFence = 14;

/// Tells the physics which of these layers collide, and which see each other in triggers.
void SetWhichMeet(Physics& physics);

}  // namespace lf::layers
