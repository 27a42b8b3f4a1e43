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

  /// Lays out what `Draw` draws. It only reads the world, and touches no GL, so it may run on another
  /// thread while the world is drawn.
  void Prepare(const World& world);
  /// Draws what was prepared into the bound framebuffer, whose depth test and culling must be off.
  void Draw(const World& world);

 private:
  void SendNewGlyphs();

  Gpu& gpu;
  GlyphAtlas atlas;
  DrawList list;
  unsigned sheet = 0;
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
};

}  // namespace lf
