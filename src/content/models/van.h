#pragma once

#include "engine/render/mesh.h"

namespace lf {

inline constexpr float kVanWheelRadius = 0.52f;
/// The right hinge of the rear doors.
inline constexpr Vec3 kVanHinge{1.22f, 0.62f, -2.5f};

/// On the origin with its nose toward +z, without wheels and rear doors.
MeshPtr VanBodyMesh();
/// An axle along x with both its wheels.
MeshPtr VanAxleMesh();
/// A shut rear door, from its hinge on the origin toward the van's middle.
MeshPtr VanDoorMesh(bool left);

}  // namespace lf
