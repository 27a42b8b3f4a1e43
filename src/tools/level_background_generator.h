#pragma once

#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"
#include "frame/layers.h"
#include "heist/floor_plan.h"

namespace lf {

/// The last step of the `LevelGenerator` on its object: measures the building, lays the street
/// around it, hangs its doors and sets the fixed positions by them.
class LevelBackgroundGenerator : public Component {
 public:
  LayerMask buildingMask = MaskOf(layers::kFloor, layers::kWall);
  /// The left, the right and the bottom door.
  std::vector<Cell> doorPositions;

  /// The least and the greatest column, then row, on which something stands; (-1, 0, -1, 0) for nothing.
  Vec4 CalculateBounds(Vec2 size) const;
  void SpawnBackground(Vec2 size);

  /// Throws unless there are three.
  DoorCells Doors() const { return {doorPositions.at(0), doorPositions.at(1), doorPositions.at(2)}; }
};

}  // namespace lf
