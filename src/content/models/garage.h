#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh.h"

// The hideout's garage and what stands in it. Each piece stands on its origin and faces the camera.
namespace lf::garage {

/// The floor runs from -x to +x and from `kSouth` to `kNorth`, where the gate is.
inline constexpr float kHalfWidth = 8.6f;
inline constexpr float kSouth = -16;
inline constexpr float kNorth = 14;
inline constexpr float kWallThickness = 0.7f;
inline constexpr float kGateHalfWidth = 2.4f;

MeshPtr FloorMesh();
MeshPtr WallsMesh();

MeshPtr PlanningTableMesh();
MeshPtr SofaMesh();
MeshPtr CoffeeTableMesh();
MeshPtr TyresMesh();
MeshPtr ToolChestMesh();

MeshPtr PiggyBankMesh();
MeshPtr GunCaseMesh();

/// Each stall is this wide and deep, and its counter this high.
inline constexpr Vec3 kStallSize{4.6f, 1.05f, 2.4f};

MeshPtr CrewStallMesh();
MeshPtr GunStallMesh();
MeshPtr HealthStallMesh();
MeshPtr AlarmStallMesh();

/// A glowing frame on the floor that says where to stand.
MeshPtr PadMesh(Vec2 size, Color color);
/// A glowing arrowhead on the floor, pointing along +z.
MeshPtr ChevronMesh();

}  // namespace lf::garage
