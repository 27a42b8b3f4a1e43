#pragma once

#include <functional>

#include "engine/animation/animation.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace lf {

/// Joins the world and the systems that serve it, and takes them through each frame in order.
/// Components reach a system as `world().Service<System>()`.
class Engine {
 public:
  /// Runs in each frame after the input and before anything starts: where outside answers arrive.
  std::function<void()> deliverCallbacks;

  explicit Engine(uint64_t seed);
  ~Engine();

  /// One frame. `draw`, if given, is called when the frame is ready to be seen.
  void Step(float realSeconds, const std::function<void()>& draw = {});

  World world;
  Scenes scenes{world};
  Animation animation;
  Graphics graphics;
};

}  // namespace lf
