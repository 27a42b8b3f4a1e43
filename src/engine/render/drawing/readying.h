#pragma once

#include "engine/render/gpu.h"
#include "engine/render/graphics.h"

namespace lf::drawing {

/// Builds the meshes and paints the textures that the awake renderers still lack, several at a time,
/// once enough renderers have woken since the last call to tell that a scene has come: a building
/// brings hundreds of them, which the first frame would otherwise make one after another. Fewer are
/// left to be made when first drawn.
class Readying {
 public:
  void Ready(const Graphics& graphics, const Gpu& gpu);

 private:
  uint64_t woken = 0;
};

}  // namespace lf::drawing
