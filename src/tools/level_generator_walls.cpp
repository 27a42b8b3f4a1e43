/*
 * Turns a grid of laid floor into a walled building, cuts its doors unless spawnDoors is off, and
 * builds it in the world. The steps share the grid and depend on their order: the walls set
 * highestY, from which the side doors get their rows, and a door needs a wall with floor on its
 * inner side. Doors come after the walls, so nothing closes their openings. A layout that cannot
 * be finished throws Refusal.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "tools/level_background_generator.h"
#include "tools/level_generator.h"

namespace lf {
namespace {

constexpr Cell kSides[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr Cell kDiagonals[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
/// The left door is looked for from this share of the building's height, and the right from twice it.
constexpr float kDoorRowDivisor = 2.5f;

}  // namespace

// Only floor makes a wall, so walls set earlier in the scan do not spread. Corners wait for a
// second pass, because IsCorner counts finished walls.
void LevelGenerator::GenerateWalls() {
  for (int x = 1; x <= grid.Width() - 2; ++x) {
    for (int y = 1; y <= grid.Height() - 2; ++y) {
      const bool atEdge = x == 1 || y == 1 || x == grid.Width() - 2 || y == grid.Height() - 2;
      // The outermost ring gets no walls: in a grid 30 wide they may stand in columns 1 to 28, so
      // floor must keep to 2 to 27.
      if (atEdge && Is(x, y, GridType::floor)) {
        throw Refusal("a hall runs along the edge, where no wall fits: try another seed, or larger rooms");
      }
      const auto isFloor = [&](Cell side) { return Is(x + side.x, y + side.y, GridType::floor); };
      if (Is(x, y, GridType::none) && std::ranges::any_of(kSides, isFloor)) grid.Set(x, y, {GridType::wall});
    }
  }
  for (int x = 0; x < grid.Width(); ++x) {
    for (int y = 0; y < grid.Height(); ++y) {
      if (Is(x, y, GridType::wall)) highestY = std::max(highestY, y);
      if (Is(x, y, GridType::none) && IsCorner(x, y)) grid.Set(x, y, {GridType::corner});
    }
  }
}

// With floor at (5, 5) and walls at (4, 5) and (5, 4), the empty cell (4, 4) is a corner.
bool LevelGenerator::IsCorner(int x, int y) const {
  const auto holds = [&](GridType type) {
    return [=, this](Cell step) { return Is(x + step.x, y + step.y, type); };
  };
  return std::ranges::count_if(kSides, holds(GridType::wall)) >= 2 &&
         std::ranges::any_of(kDiagonals, holds(GridType::floor));
}

void LevelGenerator::GenerateDoors() {
  if (!spawnDoors) return;
  // With highestY 40 this is 16: the left door starts in rows 16 to 25, the right from row 32 on.
  const auto firstRow = static_cast<int>(static_cast<float>(highestY) / kDoorRowDivisor);
  CutSideDoor(firstRow, highestY / 3 * 2, -1);
  CutSideDoor(2 * firstRow, grid.Height() - 3, 1);
  CutBottomDoor();
}

bool LevelGenerator::CheckDoor(int x1, int y1, int direction) const {
  const int step = direction == -1 ? -1 : 1;
  for (int x = x1; step < 0 ? x >= 0 : x < grid.Width() - 1; x += step) {
    if (!Is(x, y1, GridType::none)) return false;
  }
  return true;
}

void LevelGenerator::CutSideDoor(int firstRow, int endRow, int outward) {
  const auto fits = [&](int x, int y) {
    return Is(x, y, GridType::wall) && Is(x - outward, y, GridType::floor) &&
           CheckDoor(x + outward, y, outward);
  };
  // The lowest fit wins, without a random draw. In a grid of 50 rows the right door starts at 46
  // at the latest, so row 48 is the last one tested and 49 the last one CutDoor writes.
  for (int y = firstRow; y < endRow; ++y) {
    // Only the outermost wall of a row can fit, so the columns may be tried in either order.
    for (int x = 0; x < grid.Width(); ++x) {
      if (fits(x, y) && fits(x, y + 1) && fits(x, y + 2)) return CutDoor({x, y + 1}, {0, 1});
    }
  }
  throw Refusal(fmt::format("the {} door finds no place: try another seed, or larger rooms",
                            outward < 0 ? "left" : "right"));
}

void LevelGenerator::CutBottomDoor() {
  const auto fits = [&](int x, int y) { return Is(x, y, GridType::wall) && Is(x, y + 1, GridType::floor); };
  for (int y = 0; y < grid.Height() - 1; ++y) {
    std::vector<int> middles;
    for (int x = 1; x < grid.Width() - 1; ++x) {
      if (fits(x - 1, y) && fits(x, y) && fits(x + 1, y)) middles.push_back(x);
    }
    if (middles.empty()) continue;
    // Drawn from the lowest row that fits. If the way down from it is blocked, no other place is
    // tried.
    const int x = random().Pick(middles);
    // A building whose lowest wall is too short would get its way in between two rooms.
    for (int below = 0; below < y; ++below) {
      if (std::ranges::all_of(std::array{-1, 0, 1}, [&](int i) { return Is(x + i, below, GridType::none); }))
        continue;
      throw Refusal("the bottom door does not lead outside: try another seed, or wider rooms");
    }
    return CutDoor({x, y}, {1, 0});
  }
  throw Refusal("the bottom door finds no place: try another seed, or wider rooms");
}

void LevelGenerator::CutDoor(Cell middle, Cell along) {
  // Middle (10, 4) along (1, 0) opens columns 9 to 11 and puts doorWall at 8 and 12.
  for (int step = -2; step <= 2; ++step) {
    const Cell cell = middle + along * step;
    grid.Set(cell.x, cell.y, {std::abs(step) == 2 ? GridType::doorWall : GridType::floor});
  }
  backgroundGenerator->doorPositions.push_back(middle);
}

void LevelGenerator::SpawnObjects() {
  // Wired at once, because the building is measured by its colliders in this same step.
  world().Wire([this] { holder = AddBuilding(world(), grid, materials); });
}

}  // namespace lf
