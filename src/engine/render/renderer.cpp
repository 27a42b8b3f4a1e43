/*
 * Runs one frame at a time through the `WorldPainter` and a `Gpu` that both live in `State`.
 * `Draw` resets the counters and records the frame's size, which `ReadPixels` relies on
 * afterwards.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/drawing/photo.h"
#include "engine/render/drawing/world_painter.h"
#include "engine/render/graphics.h"

namespace lf {

struct Renderer::State {
  // Declared before `painter`, which is built with it and must be destroyed first.
  Gpu gpu;
  drawing::WorldPainter painter{gpu};
  glm::ivec2 frameSize{0};
};

Renderer::Renderer() : state(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(World& world, const Alongside& alongside) {
  state->gpu.stats = {};
  state->gpu.Sweep();
  state->frameSize = world.Service<Graphics>().screenSize;
  state->painter.Draw(world, alongside);
}

Bitmap Renderer::ReadPixels() const {
  Bitmap picture = drawing::ReadFramebuffer(state->frameSize);
  // A screen is opaque, whatever blending has left in its alpha.
  const std::span<uint8_t> bytes = picture.Bytes();
  // Bytes 3, 7, 11 and so on hold the alpha.
  for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
  return picture;
}

void Renderer::Finish() const { glFinish(); }

const DrawStats& Renderer::Stats() const { return state->gpu.stats; }

Gpu& Renderer::gpu() { return state->gpu; }

}  // namespace lf
