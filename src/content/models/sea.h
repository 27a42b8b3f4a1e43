#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh.h"

namespace lf {

/// The height of the water. Decks are at 0.
inline constexpr float kSeaLevel = -0.7f;
inline constexpr Color kFoam = Rgb(0xBDEBFF);

/// Open water around the origin, wide enough for any window.
MeshPtr SeaMesh();
/// These stand in the water at the origin.
MeshPtr PalmIslandMesh();
MeshPtr LighthouseMesh();
MeshPtr RocksMesh();
MeshPtr BuoyMesh();

/// Centred, and facing +z.
MeshPtr PiranhaMesh();

}  // namespace lf
