#pragma once

#include "content/prefabs/figure.h"
#include "modes/bonus/bonus_map_file.h"

// The bonus level's threats, and the pose of a player whom they catch.
namespace lf {

class LineRenderer;
class PlayerController;

/// Two posts, a dashed line on the floor that blinks before the beam comes on, and the beam.
void AddLaser(Object& parent, const BonusLaser& laser);
/// A guard who walks `round`, with a catch zone that shows as a cone of torchlight.
void AddWatchman(Object& parent, const std::vector<Vec3>& round);
void AddCaughtPose(PlayerController& player);

// The looks alone.
/// Two points along its object's +z.
LineRenderer& AddBeam(Object& holder, float length);
Figure AddWatchmanFigure(Object& actor);

}  // namespace lf
