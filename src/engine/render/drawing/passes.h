#pragma once

#include <memory>

#include "engine/render/drawing/batch.h"
#include "engine/render/drawing/ground_map.h"
#include "engine/render/drawing/view.h"
#include "engine/render/gpu.h"

namespace lf::drawing {

/// The GL side of a world's frame: the buffers that the batches are sent into, the ground's light, and
/// the passes that draw them in turn. Only the thread that owns the context uses it.
class Passes {
 public:
  explicit Passes(Gpu& gpu);
  ~Passes();
  Passes(const Passes&) = delete;
  Passes& operator=(const Passes&) = delete;

  /// Clears the bound framebuffer.
  static void Clear(glm::ivec2 size, Color color);
  /// What the frame is seen from and lit by, which must live until it is drawn.
  void Begin(const View& view, const Lighting& lighting);

  void SendScenery(const Batch& scenery, bool vertices, bool indices);
  void SendGround(const GroundMap& map);
  void SendModels(const Batch& moving, const Batch& outlines);

  /// Sets what the opaque passes need, and draws the building unless `alone`.
  void DrawScenery(const Batch& scenery, bool alone);
  /// The opaque runs of `moving`, then the outlines, each leaving its mark in the stencil.
  void DrawOpaqueModels(const Batch& moving, size_t opaqueRuns, const Batch& outlines);
  /// The blended runs of `moving` from `opaqueRuns` to `seenThroughRuns`, then the flat shapes of what is
  /// seen through, which follow them. Leaves depth test, culling and blending off.
  void DrawBlendedModels(const Batch& moving, size_t opaqueRuns, size_t seenThroughRuns);

 private:
  struct State;

  std::unique_ptr<State> state;
};

}  // namespace lf::drawing
