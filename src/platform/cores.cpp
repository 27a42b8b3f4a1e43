#include "platform/cores.h"

#include <malloc.h>

#include <algorithm>
#include <thread>

namespace lf {
namespace {

/// The frame hands two tasks at a time to the pool: the figures are placed in two shares, the second with
/// the outlines, and the interface is laid out while the models are sent.
constexpr unsigned kHelpersWhileDrawing = 2;
/// Readying a scene takes the main thread and up to three helpers: more only fight over the heap.
constexpr unsigned kMostHelpers = 3;

CoreBudget Measure() {
  const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
  CoreBudget budget;
  budget.helpers = std::clamp(cores - 1, kHelpersWhileDrawing, kMostHelpers);
  budget.helpersWhileDrawing = kHelpersWhileDrawing;
  // The rasteriser starts a thread for every core. The main thread, which sends the frame, and the
  // helpers that work meanwhile are busy while it draws. With every core drawing, they wait their turn,
  // and each frame in which they wait comes late; with too few, the drawing itself is slow. Leaving them
  // a quarter of the cores, but no more than one each, drew a busy fight fastest with 4, 8, 11 and 15
  // cores.
  const unsigned left = std::min(1 + kHelpersWhileDrawing, cores / 4);
  if (left > 0) budget.rasteriserThreads = cores - left;
  return budget;
}

}  // namespace

const CoreBudget& Cores() {
  static const CoreBudget budget = Measure();
  return budget;
}

void UseOneHeap() { mallopt(M_ARENA_MAX, 1); }

}  // namespace lf
