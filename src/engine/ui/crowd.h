#pragma once

#include "engine/scene/world.h"

namespace lf {

/// Keeps the world's labels from lying on one another or on the screen's interface. Once a frame,
/// after the cameras have moved, it takes the labels of a crowd rank from the highest and nearest
/// down. Each keeps its place if it is free, or else takes the first free one a little above, below
/// or beside it, and fades away while none is free. What the screen's canvases show stands in the way
/// of all of them.
class CrowdLayout {
 public:
  void Arrange(const World& world, float realSeconds);
};

}  // namespace lf
