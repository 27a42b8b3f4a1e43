/*
 * Measures the spawned building by casting rays down on every cell, then lays the surroundings and
 * moves the named objects to its doors. The building must already stand and the three door
 * positions be filled in, because both are read before anything is placed.
 */
#include "tools/level_background_generator.h"

#include <algorithm>

#include "content/prefabs/surround.h"
#include "engine/physics/physics.h"
#include "tools/level_generator.h"

namespace lf {
namespace {

constexpr float kRayHeight = 20;
constexpr int kNavmeshMargin = 20;

}  // namespace

Vec4 LevelBackgroundGenerator::CalculateBounds(Vec2 size) const {
  auto& physics = world().Service<Physics>();
  // A negative column means that nothing has been hit yet, so the first hit replaces it; a plain
  // minimum would stay at -1. Hits at (4, 7) and (6, 5) return (4, 6, 5, 7).
  Cell low(-1);
  Cell high(0);
  for (int x = 0; static_cast<float>(x) < size.x; ++x) {
    for (int y = 0; static_cast<float>(y) < size.y; ++y) {
      if (!physics.Raycast({x, kRayHeight, y}, -kUp, kInfinity, buildingMask)) continue;
      low = low.x < 0 ? Cell(x, y) : glm::min(low, Cell(x, y));
      high = glm::max(high, Cell(x, y));
    }
  }
  return {low.x, high.x, low.y, high.y};
}

void LevelBackgroundGenerator::SpawnBackground(Vec2 size) {
  const Vec4 measured = CalculateBounds(size);
  const CellBounds bounds{{measured[0], measured[2]}, {measured[1], measured[3]}};
  const DoorCells doors = Doors();
  const auto& generator = object().Get<LevelGenerator>();
  Object& level = world().GetByName("Level");
  AddSurround(level, generator.grid, bounds, doors, Town::OldHarbour, generator.materials);

  // A cell's row becomes world z. With the bottom door at (12, 3) the truck stands at (9, 0, 0)
  // and the player at (12, 0, -2).
  const auto place = [this](const char* name, Cell cell, Vec3 offset = {}) {
    world().GetByName(name).SetLocalPosition(Vec3(cell.x, 0, cell.y) + offset);
  };
  world().GetByName("Navmesh").SetLocalScale(
      {bounds.high.x + kNavmeshMargin, 1, bounds.high.y + kNavmeshMargin});
  place("NavmeshCompanion", {doors.bottom.x, 1});
  place("Truck Position", doors.bottom, {-3, 0, -3});
  place("Player Position", doors.bottom, {0, 0, -5});
  place("Steal Position", doors.bottom, {0, 0.003f, 3});
  place("TopSpawnPoints", doors.right);
  place("BottomSpawnPoints", doors.bottom);
  place("MidSpawnPoints", doors.left);

  AddLevelMaterials(level, generator.materials);
}

}  // namespace lf
