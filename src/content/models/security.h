#pragma once

#include "engine/render/mesh.h"

namespace lf {

/// The middle of the vault's round door, on its front.
inline constexpr Vec3 kVaultHub{0, 1.35f, -0.55f};

/// Stands on the origin and faces -z.
MeshPtr VaultMesh();
/// Centred on its axle, which runs along z.
MeshPtr VaultWheelMesh();

/// A post on the origin with a lens at `kLaserHeight` that looks along +z.
MeshPtr LaserPostMesh();
inline constexpr float kLaserHeight = 0.9f;
/// A white bulb that glows in its material's colour.
MeshPtr BulbMesh();
/// A hazard strip on the floor, from the origin along +z.
MeshPtr LaserTrackMesh(float length);

inline constexpr float kSightLength = 4;
inline constexpr float kSightHalfAngle = 26;
/// A white fan on the floor along +z, with a stronger edge: what a watchman sees.
MeshPtr SightConeMesh();
/// Its grip is on the origin, and it shines along +z.
MeshPtr TorchMesh();

}  // namespace lf
