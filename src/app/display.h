#pragma once

#include "engine/render/overlay_pass.h"
#include "engine/render/renderer.h"
#include "platform/window.h"

namespace lf {

/// A window, on screen or off, and what draws a world and its widgets into it.
class Display {
 public:
  explicit Display(const WindowOptions& options) : window(options) {}

  /// Shows the frame before, if it was left drawing. `arrangeLabels`, if given, lays out the world's
  /// labels; it runs while the figures are placed, before what the widgets show is collected.
  void Draw(World& world, const std::function<void()>& arrangeLabels = {}) {
    window.ShowPending();
    renderer.Draw(world, {.collect =
                              [&] {
                                if (arrangeLabels) arrangeLabels();
                                overlay.Collect(world);
                              },
                          .meanwhile = [&] { overlay.Prepare(); }});
    overlay.Draw(world);
  }

  Window window;
  Renderer renderer;

 private:
  OverlayPass overlay{renderer.gpu()};
};

}  // namespace lf
