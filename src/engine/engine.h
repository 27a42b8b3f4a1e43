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

  /// Draws a frame that is ready to be seen. It is handed the frame's last step, the layout of the
  /// world's labels, and takes it once before it lays out the widgets, whole or in its steps.
  using DrawFrame = std::function<void(const CrowdSteps& arrangeLabels)>;

  /// One frame. `draw`, if given, is called when the frame is ready to be seen; the labels are laid out
  /// after it if it left them.
  void Step(float realSeconds, const DrawFrame& draw = {});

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
