#pragma once

#include "engine/render/material.h"
#include "heist/map_file.h"

namespace lf {

/// Every covering's texture repeats once in four units.
inline constexpr float kCoveringTiling = 0.25f;

/// On a wall, the texture's bottom edge meets the floor.
TexturePtr CoveringTexture(const Covering& covering);
/// A new material for static ground.
MaterialPtr FloorMaterial(const Covering& covering);

}  // namespace lf
