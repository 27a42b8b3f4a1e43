#pragma once

#include <array>

#include "engine/math/math.h"

namespace lf {

/// What a floor or a raft piece has on each of its sides comes in this order: top, right, bottom, left.
inline constexpr int kSides = 4;
inline constexpr std::array<Vec3, kSides> kSideDirections = {
    Vec3{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};

}  // namespace lf
