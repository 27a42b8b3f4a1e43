#pragma once

namespace lf {

/// How the machine's cores are shared out, worked out once for the process. The game's own threads are
/// the main one and a pool of helpers; a software rasteriser draws on the cores that they leave it.
struct CoreBudget {
  /// The pool's threads: beside the main thread they place the figures, lay out the interface and ready
  /// new scenes and photos.
  unsigned helpers = 0;
  /// Of the helpers, how many work at once while the rasteriser draws a frame.
  unsigned helpersWhileDrawing = 0;
  /// The threads that a software rasteriser should draw on; 0 leaves it its own choice.
  unsigned rasteriserThreads = 0;
};

const CoreBudget& Cores();

/// Lets every thread take its memory from one heap, so that what one thread frees is used again by the
/// others rather than kept for good in a heap of its own. Called first thing in each program.
void UseOneHeap();

}  // namespace lf
