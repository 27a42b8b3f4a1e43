#pragma once

#include <memory>

#include "engine/render/gpu.h"
#include "engine/render/renderer.h"

namespace lf::drawing {

/// Draws one world frame after frame, and keeps what does not change between them.
class WorldPainter {
 public:
  explicit WorldPainter(Gpu& gpu);
  ~WorldPainter();

  /// Into the bound framebuffer, which it clears. Every step of `alongside` has ended when this
  /// returns.
  void Draw(const World& world, const Alongside& alongside = {});

 private:
  class State;

  std::unique_ptr<State> state;
};

}  // namespace lf::drawing
