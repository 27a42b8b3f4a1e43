#pragma once

#include <functional>

#include "engine/animation/animation.h"
#include "engine/audio/audio.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets.h"

namespace lf {

class Platform;

/// Joins the world and the systems that serve it, and takes them through each frame in order.
/// Components reach a system as `world().Service<System>()`.
class Engine {
 public:
  /// Runs in each frame after the input and before anything starts: where outside answers arrive.
  std::function<void()> deliverCallbacks;

  Engine(Platform& platform, uint64_t seed);
  ~Engine();

  /// One frame. `draw`, if given, is called when the frame is ready to be seen.
  void Step(float realSeconds, const std::function<void()>& draw = {});

  Platform& platform;
  Audio audio;
  World world;
  Scenes scenes{world};
  Physics physics;
  Navigation navigation;
  Animation animation;
  Graphics graphics;
  Widgets widgets;
};

}  // namespace lf
