#pragma once

#include "hideout/hideout_manager.h"
#include "hideout/upgrade_data.h"

// The pieces that `BuildHideout` puts together.
namespace lf {

/// The building, its furniture and piles of money, and the street around it, under a new root object.
Object& AddGarage(World& world);

/// A box that actors walk around, standing on `object`'s position.
void MakeSolid(Object& object, Vec3 size);

/// A glowing pad, with a trigger on the returned object and its look as child 0.
Object& AddPad(Object& parent, std::string name, Vec3 position, Vec2 size, Color color);

/// A shop's stall, sign and pad. It gives the shop its locked look, and returns the pad.
Object& AddStall(Object& garage, UpgradeData& shop);

/// The piggy bank, the better gun and the special helper, with their panels and their timers on `hud`.
void AddBoostSpots(Object& garage, Object& hud, PlayerController& player);

}  // namespace lf
