/*
 * Writes cells with a bounds check, and finds the rectangle that a building fills.
 */
#include "heist/floor_plan.h"

#include <glm/common.hpp>
#include <stdexcept>

namespace lf {

void FloorPlan::Set(int x, int y, GridItem item) {
  // Without the check a write could land in another row: in a grid 10 wide, (10, 0) has the same
  // index as (0, 1).
  if (!Contains(x, y)) throw std::out_of_range("a cell outside the floor plan was written");
  cells[Index(x, y)] = item;
}

CellBounds FloorPlan::Extent() const {
  // `low` starts past the last cell, so the first match pulls it in. A plan without floors or
  // walls returns it unchanged.
  CellBounds bounds{.low = {width, height}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!At(x, y).IsFloor() && !At(x, y).IsWall()) continue;
      bounds = {glm::min(bounds.low, Cell(x, y)), glm::max(bounds.high, Cell(x, y))};
    }
  }
  return bounds;
}

}  // namespace lf
