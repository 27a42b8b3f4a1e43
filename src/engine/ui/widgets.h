#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/crowd.h"

namespace lf {

/// The interface system: knows the canvases, hands touches and typing to their controls, and tells
/// what is on the screen. All of it works with drawing off. Points are pixels from
/// the bottom left corner.
class Widgets {
 public:
  struct VisibleLabel {
    std::string name;
    std::string text;
  };

  /// A visible label with text, or a visible button or text field, and where it is drawn.
  struct Placed {
    std::string name;
    /// Empty for a button.
    std::string text;
    bool button = false;
    /// In pixels; on the screen's canvases or in the world.
    Rect bounds;
    bool inWorld = false;
    /// What is drawn on one canvas is laid out together.
    const Canvas* canvas = nullptr;
  };

  /// Whether a finger can press a button, and where.
  struct Reach {
    enum class State { Hidden, Covered, Disabled, Pressable };
    State state = State::Hidden;
    Vec2 point{0};
  };

  Widgets(World& world, Input& input) : world(world), input(input) {}

  /// Deals with this frame's touch and typing. It claims a touch that lands on anything but a joystick.
  void Update();
  /// What moves the world's labels out of one another's way, once the cameras have moved, in steps
  /// that a drawing may take beside its own work.
  CrowdSteps::State ArrangingSteps(float realSeconds) { return {crowd, world, realSeconds, {}, {}, {}}; }

  /// In drawing order, without the empty ones.
  std::vector<VisibleLabel> VisibleLabels() const;
  /// The object names of the visible buttons and text fields.
  std::vector<std::string> VisibleButtons() const;
  /// The visible labels and buttons together, in drawing order.
  std::vector<Placed> VisiblePlaced() const;
  /// Of several with this object name, the one nearest to being pressable.
  Reach ReachOf(std::string_view buttonName) const;

  /// The enabled canvases, in the order they were enabled.
  const std::vector<Ref<Canvas>>& Canvases() const { return canvases; }

 private:
  friend class Canvas;

  void BeginTouch(Vec2 point);
  void FollowTouch(Vec2 point, bool lifted);
  void Edit(TextField* field);
  void Type();

  World& world;
  Input& input;
  std::vector<Ref<Canvas>> canvases;
  Ref<Control> touched;
  Ref<TextField> edited;
  CrowdLayout crowd;
};

}  // namespace lf
