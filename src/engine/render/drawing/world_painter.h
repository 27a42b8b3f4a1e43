#pragma once

#include <memory>

#include "engine/render/gpu.h"

namespace lf::drawing {

/// Draws one world frame after frame, and keeps what does not change between them.
class WorldPainter {
 public:
  explicit WorldPainter(Gpu& gpu);
  ~WorldPainter();

  /// Into the bound framebuffer, which it clears.
  void Draw(const World& world);

 private:
  class State;

  std::unique_ptr<State> state;
};

}  // namespace lf::drawing
