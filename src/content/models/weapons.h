#pragma once

#include "engine/render/mesh.h"

namespace lf {

// Each weapon has its grip on the origin and points along +z.
MeshPtr RifleMesh();
MeshPtr MachineGunMesh();
MeshPtr CarbineMesh();
MeshPtr PistolMesh();
MeshPtr BatonMesh();

}  // namespace lf
