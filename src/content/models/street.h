#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "heist/map_file.h"

namespace lf {

/// A block with a road on every side, and more blocks beyond those as far as any camera sees.
struct StreetPlan {
  /// The (x, z) of the first and the last cell that can be built on.
  Vec2 low{0};
  Vec2 high{0};
  Town town = Town::OldHarbour;

  /// The corners of where the player may go: the block, and the road in front of it.
  Vec2 WalkLow() const;
  Vec2 WalkHigh() const;
  std::vector<Vec3> Lamps() const;
};

/// The paving of every block, for a material that lays its texture over the world.
void BuildPavements(MeshBuilder& b, const StreetPlan& plan);
/// Roads, lawns, water, houses, trees, lamps and parked cars. None stands where the player may go.
void BuildNeighbourhood(MeshBuilder& b, const StreetPlan& plan);
/// Lit windows along a building's outer walls.
void BuildWindows(MeshBuilder& b, const FloorPlan& plan);

// Pieces that are stretched around a building. These run one unit along +x, two cells below it.
const MeshPtr& SidewalkMesh();
const MeshPtr& CentreLineMesh();
/// A unit square from its origin toward +x and +z.
const MeshPtr& PathBorderMesh();
// These stand on the cell below and left of the building.
const MeshPtr& StreetCornerMesh();
const MeshPtr& ZebraMesh();

}  // namespace lf
