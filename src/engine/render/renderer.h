#pragma once

#include <functional>
#include <memory>

#include "engine/render/gpu.h"

namespace lf {

class World;

/// What is done beside the drawing of a world, and when. Only the drawing thread reads the world, and
/// each helper's step reads only what the step before it gathered.
struct Alongside {
  /// On the drawing thread, before the figures are gathered.
  std::function<void()> first;
  /// On a helper while the figures are gathered.
  std::function<void()> whileGathering;
  /// On the drawing thread while the figures are placed, once `whileGathering` has ended.
  std::function<void()> collect;
  /// On a helper while the models are sent.
  std::function<void()> meanwhile;
};

/// Draws worlds with the GL ES 3 context that is current, which must outlive it.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Starts a frame: clears the bound framebuffer and draws what the main camera sees, at the size
  /// `Graphics::screenSize`. It leaves depth test, culling and blending off, for the widgets.
  /// Every step of `alongside` has ended when this returns.
  void Draw(World& world, const Alongside& alongside = {});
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
