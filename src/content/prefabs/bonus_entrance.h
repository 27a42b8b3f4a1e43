#pragma once

#include "engine/animation/animator.h"

namespace lf {

class BonusData;
class PlayerController;

/// The bonus level's vault door, which faces -z from `position` on the floor and is 3.4 wide and 1 deep,
/// with its sign, its panel, and the pad 2.2 in front of it on which the panel opens.
BonusData& AddBonusEntrance(World& world, Vec3 position, PlayerController& player, Animator& fade);

}  // namespace lf
