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

  /// Draws into the bound framebuffer, whose depth test and culling must be off.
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
