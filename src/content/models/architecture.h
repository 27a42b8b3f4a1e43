#pragma once

#include "engine/render/mesh.h"

// The parts that every building is made of, one cell to a unit.
namespace lf {

/// Low enough for the camera to see a figure's head and shoulders right behind it.
inline constexpr float kWallHeight = 1.5f;

/// Skirting and cornice: for all four sides, for all but -x, for +x and +z, and for +z.
enum class WallTrim { Pillar, End, Corner, Side };

const MeshPtr& FloorMesh();
const MeshPtr& WallMesh();
const MeshPtr& WallTrimMesh(WallTrim trim);

/// The two posts of a door whose opening runs along x. Slot 0 takes the walls' outer trim.
const MeshPtr& DoorPostsMesh(bool sideDoor);
/// The leaf that closes the +x half of the opening.
const MeshPtr& DoorLeafMesh(bool sideDoor);
/// As wide as an opening, and one unit toward -z.
const MeshPtr& DoorFloorMesh();

}  // namespace lf
