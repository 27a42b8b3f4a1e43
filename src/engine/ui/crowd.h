#pragma once

#include <cstdint>

#include "engine/scene/world.h"

namespace lf {

/// Keeps the world's labels from lying on one another or on the screen's interface. Once a frame,
/// after the cameras have moved, it takes the labels of a crowd rank from the highest down; of equals,
/// those that were shown the frame before come first, in the order they came then, and then the others
/// from the nearest. Each keeps its place if it is free, or else takes the first free one a little
/// above, below or beside it, and fades away while none is free. What the screen's canvases show
/// stands in the way of all of them.
class CrowdLayout {
 public:
  void Arrange(const World& world, float realSeconds);

 private:
  std::uint64_t layouts = 1;
};

}  // namespace lf
