#pragma once

#include <optional>
#include <string>

#include "content/models/raft.h"
#include "engine/scene/world.h"
#include "modes/raft/raft_floor_data.h"

namespace lf {

class RaftChunk;

/// A built floor without walls or doors in place, at a cell of `raft`, whose scale is `kRaftFloorSize`.
RaftFloorData& AddRaftFloor(Object& raft, std::string name, int x, int z);

/// A new root object with its bite points, health ring and damage flash.
RaftChunk& AddRaftChunk(World& world, Vec3 position, std::optional<Cargo> cargo = {});

/// The piranhas' pool and particles, and the water they swim in between two corners (x, z).
void AddPiranhaWaters(World& world, Vec2 low, Vec2 high);

}  // namespace lf
