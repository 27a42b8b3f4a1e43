#pragma once

#include "content/prefabs/building.h"

namespace lf {

/// Lays the street around the building under `level`, with the ground that all walk on, and hangs
/// its doors. `bounds` are the building's first and last columns and rows.
void AddSurround(Object& level, const FloorPlan& plan, CellBounds bounds, const DoorCells& doors, Town town,
                 const BuildingMaterials& materials);

}  // namespace lf
