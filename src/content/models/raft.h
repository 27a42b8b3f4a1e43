#pragma once

#include "engine/render/mesh.h"

namespace lf {

/// The side of one floor of the raft.
inline constexpr float kRaftFloorSize = 4;

/// These lie on the origin with their top at 0.
MeshPtr RaftDeckMesh();
MeshPtr RaftPadMesh();
/// Two units square, with its logs along x.
MeshPtr RaftChunkMesh();

/// These stand along the +z edge of a floor.
MeshPtr RaftRailingMesh();
MeshPtr RaftDoorFrameMesh();
MeshPtr RaftDoorLeafMesh();

enum class Cargo { Crates, Barrels, Treasure, Mast };

/// Stands on the origin, and fits on a raft piece.
MeshPtr CargoMesh(Cargo cargo);
/// A flat ring, for a material that cuts an arc out of it.
MeshPtr HealthRingMesh();

}  // namespace lf
