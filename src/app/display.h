#pragma once

#include "engine/render/overlay_pass.h"
#include "engine/render/renderer.h"
#include "engine/ui/crowd.h"
#include "platform/window.h"

namespace lf {

/// A window, on screen or off, and what draws a world and its widgets into it.
class Display {
 public:
  explicit Display(const WindowOptions& options) : window(options) {}

  /// Shows the frame before, if it was left drawing, and draws the world and its widgets. `arrangeLabels`,
  /// if given, lays out the world's labels in steps beside the drawing, before what the widgets show is
  /// collected.
  void Draw(World& world) { Draw(world, nullptr); }
  void Draw(World& world, const CrowdSteps& arrangeLabels) { Draw(world, &arrangeLabels); }

  Window window;
  Renderer renderer;

 private:
  void Draw(World& world, const CrowdSteps* arrangeLabels) {
    window.ShowPending();
    Alongside alongside{.collect =
                            [&] {
                              if (!arrangeLabels) return overlay.Collect(Survey(world));
                              arrangeLabels->Apply();
                              overlay.Collect(arrangeLabels->Showing());
                            },
                        .meanwhile = [&] { overlay.Prepare(); }};
    if (arrangeLabels) {
      alongside.first = [&] { arrangeLabels->Collect(); };
      alongside.whileGathering = [&] { arrangeLabels->Arrange(); };
    }
    renderer.Draw(world, alongside);
    overlay.Draw(world);
  }

  OverlayPass overlay{renderer.gpu()};
};

}  // namespace lf
