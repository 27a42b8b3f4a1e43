#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace lf {

/// Keeps the world's labels from lying on one another or on the screen's interface. Once a frame,
/// after the cameras have moved, it takes the labels of a crowd rank from the highest and nearest
/// down. Each keeps its place if it is free, or else takes the first free one a little above, below
/// or beside it, and fades away while none is free. What the screen's canvases show stands in the way
/// of all of them.
/// The arranging reads only plain data that the main thread collects, and its results are written there
/// after it, so that it may run on another thread in between.
class CrowdLayout {
 public:
  /// What the arranging reads.
  struct Frame {
    struct Member {
      int rank;
      Rect bounds;
      float depth;
      Canvas::Crowding crowd;
    };

    Rect screen;
    float realSeconds = 0;
    /// What stands in the way of every label.
    std::vector<Rect> taken;
    std::vector<Member> members;
  };

  /// Collects, arranges and writes, on this thread.
  void Arrange(const World& world, float realSeconds);

  /// Reads the world.
  Frame Collect(const World& world, float realSeconds);
  /// Where each member of the frame goes, in their order there. Reads only the frame.
  static std::vector<Canvas::Crowding> Arranged(const Frame& frame);
  /// Writes what `Arranged` gave to the canvases of the frame that was collected last.
  void Apply(const std::vector<Canvas::Crowding>& arranged);

 private:
  /// The canvases of the members collected last, in their order.
  std::vector<Ref<Canvas>> canvases;
};

}  // namespace lf
