#pragma once

#include <functional>
#include <memory>

#include "engine/render/gpu.h"

namespace lf {

class World;

/// Draws worlds with the GL ES 3 context that is current, which must outlive it.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Starts a frame: clears the bound framebuffer and draws what the main camera sees, at the size
  /// `Graphics::screenSize`. It leaves depth test, culling and blending off, for the widgets.
  /// `meanwhile` runs on another thread while the models are sent. The world is its own meanwhile, since
  /// what the models are sent from was gathered before it starts, and it has ended when this returns.
  void Draw(World& world, const std::function<void()>& meanwhile = {});
  /// What has been drawn of this frame, widgets included. Call it before the buffers are swapped.
  Bitmap ReadPixels() const;
  /// Waits until the driver has drawn all it was given.
  void Finish() const;

  const DrawStats& Stats() const;
  Gpu& gpu();

 private:
  struct State;

  std::unique_ptr<State> state;
};

}  // namespace lf
