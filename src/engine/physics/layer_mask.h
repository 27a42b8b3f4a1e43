#pragma once

#include <cstdint>

namespace lf {

/// A set of layers, one bit each.
using LayerMask = uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << static_cast<int>(layers)) | ... | LayerMask{0});
}

constexpr bool InMask(LayerMask mask, int layer) { return (mask & MaskOf(layer)) != 0; }

}  // namespace lf
