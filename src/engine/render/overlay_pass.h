#pragma once

#include "engine/render/gpu.h"
#include "engine/ui/painter.h"

namespace lf {

/// Draws the widgets over a finished picture of the world.
class OverlayPass {
 public:
  explicit OverlayPass(Gpu& gpu);
  ~OverlayPass();
  OverlayPass(const OverlayPass&) = delete;
  OverlayPass& operator=(const OverlayPass&) = delete;

  /// Collects what the canvases show, on the thread that owns the world.
  void Collect(const std::vector<Shown>& shown);
  /// Lays out what `Draw` draws from what was collected. It reads neither the world nor GL, so it may run
  /// on another thread while the world is drawn.
  void Prepare();
  /// Draws what was prepared into the bound framebuffer, whose depth test and culling must be off, and
  /// gives the labels the layouts of their texts that were made for them.
  void Draw(const World& world);

 private:
  void SendNewGlyphs();

  Gpu& gpu;
  GlyphAtlas atlas;
  WidgetFrame frame;
  DrawList list;
  unsigned sheet = 0;
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
};

}  // namespace lf
