#pragma once

#include <functional>
#include <memory>

#include "engine/render/gpu.h"

namespace lf::drawing {

/// Draws one world frame after frame, and keeps what does not change between them.
class WorldPainter {
 public:
  explicit WorldPainter(Gpu& gpu);
  ~WorldPainter();

  /// Into the bound framebuffer, which it clears. `meanwhile` runs on another thread while the models
  /// are sent, and has ended when this returns.
  void Draw(const World& world, const std::function<void()>& meanwhile = {});

 private:
  class State;

  std::unique_ptr<State> state;
};

}  // namespace lf::drawing
