#pragma once

#include "content/prefabs/building.h"
#include "engine/render/mesh.h"

namespace lf {

/// Scenery that is paved like the sidewalks.
Object& AddPaving(Object& parent, const char* name, const MeshPtr& mesh, Vec3 position = {}, float yaw = 0);

/// Lays the street around the building under `level`, with the ground that all walk on, and hangs
/// its doors. `bounds` are the building's first and last columns and rows.
void AddSurround(Object& level, const FloorPlan& plan, CellBounds bounds, const DoorCells& doors, Town town,
                 const BuildingMaterials& materials);

}  // namespace lf
