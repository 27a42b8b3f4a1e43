#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace lf {

/// A column and a row of a floor plan. The cell (x, y) stands at (x, 0, y) in the world.
using Cell = glm::ivec2;

enum class GridType { none, floor, hall, wall, corner, doorWall };

struct GridItem {
  GridType type = GridType::none;
  /// Which of the theme's floors covers it.
  int covering = 0;

  bool IsFloor() const { return type == GridType::floor || type == GridType::hall; }
  bool IsWall() const { return type == GridType::wall || type == GridType::corner; }
  /// A wall, or the post of a door.
  bool IsWallish() const { return IsWall() || type == GridType::doorWall; }
};

/// The first and last column and row of a building.
struct CellBounds {
  Cell low{0};
  Cell high{0};
};

/// A building as a grid of cells, each one unit square.
class FloorPlan {
 public:
  FloorPlan() = default;
  FloorPlan(int width, int height)
      : width(width), height(height), cells(static_cast<size_t>(width * height)) {}

  int Width() const { return width; }
  int Height() const { return height; }

  /// All around the grid lie empty cells.
  GridItem At(int x, int y) const { return Contains(x, y) ? cells[Index(x, y)] : GridItem{}; }
  GridItem At(Cell cell) const { return At(cell.x, cell.y); }
  /// Throws outside the grid.
  void Set(int x, int y, GridItem item);

  /// Around the floors and walls.
  CellBounds Extent() const;

 private:
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  size_t Index(int x, int y) const { return static_cast<size_t>(y * width + x); }

  int width = 0;
  int height = 0;
  std::vector<GridItem> cells;
};

/// The middle cell of each opening, which is three cells wide.
struct DoorCells {
  Cell left{0};
  Cell right{0};
  Cell bottom{0};
};

}  // namespace lf
