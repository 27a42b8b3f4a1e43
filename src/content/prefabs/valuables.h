#pragma once

#include "content/models/treasure.h"
#include "engine/scene/object.h"
#include "frame/game_controller.h"

// What can be stolen, with its rules, price tag and lock wired. Each becomes the last child of `group`
// and stands on the floor at `position` in that object's space.
namespace lf {

class Valuable;

using Grade = GameController::ValuablesPrice;

/// On an easel that faces -z, fills x +-0.75 and z -0.2 to 0.6, and is baked as furniture. Its helper
/// stands `kPaintingGrabDistance` toward -z, which has to be 0.75 clear of anything else that is baked.
/// `picture` is any number from 0 up; give each painting its own.
Object& AddPainting(Object& group, Vec3 position, Grade grade, int picture, bool allDirections);
inline constexpr float kPaintingGrabDistance = 1.2f;

/// A heap a little over a unit across, which blocks nobody.
Object& AddLoot(Object& group, Vec3 position, Grade grade, LootKind kind);

/// For two to four carriers; `shape` is any number from 0 up. The carriers stand on a circle of
/// `StatueSlotRadius`, which has to be 0.75 clear of anything that is baked.
Object& AddStatue(Object& group, Vec3 position, Grade grade, int carriers, int shape);
constexpr float StatueSlotRadius(int carriers) { return PlinthRadius(carriers) + 0.55f; }

/// Gives a `Valuable` of another kind the price, the looks and the tag of loose loot.
void DressAsLoot(Valuable& loot, Grade grade, LootKind kind);

}  // namespace lf
