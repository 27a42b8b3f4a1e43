#pragma once

#include <span>
#include <vector>

namespace lf {

/// For each pixel of a picture of coverage from 0 to 1, how many pixels it lies inside the shape:
/// negative outside it.
std::vector<float> DistancesInside(std::span<const float> coverage, int width);

}  // namespace lf
