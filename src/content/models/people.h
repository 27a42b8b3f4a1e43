#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace lf {

enum class Costume { Burglar, Helper, GoldHelper, Guard, RiotGuard, Gunner };

/// A whole person, modelled around the bones of skeleton.h.
MeshPtr PersonMesh(Costume costume);

/// Animal heads that fit over a helper's own, centred on their origin.
std::span<const MeshPtr> AnimalMaskMeshes();

}  // namespace lf
