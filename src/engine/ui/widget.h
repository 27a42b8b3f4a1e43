#pragma once

#include <optional>

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace lf {

// Anchors and pivots, as fractions of a rectangle from its bottom left.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// A rectangle of the interface, in canvas units with y up, anchored to its parent's rectangle. Its
/// object's local x and y shift it, and the object's local scale and roll act about its pivot, which
/// is how clips animate it. An object without a widget covers its parent's rectangle. Children are
/// drawn over their parent, and later ones over earlier ones.
class Widget : public Component {
 public:
  Vec2 anchorMin = anchor::kCenter;
  Vec2 anchorMax = anchor::kCenter;
  Vec2 pivot = anchor::kCenter;
  /// The anchored position: from the anchor to the pivot.
  Vec2 position{0};
  /// Added to the span between the anchors.
  Vec2 size{100};
  /// Covers the whole screen, beyond the canvas's column and the safe area: for backdrops and fades.
  bool bleed = false;

  /// Anchors it to the parent's whole rectangle, less `margin` on each side.
  Widget& Stretch(Vec2 margin = {});

  /// Its bounds on the screen in pixels; empty if no canvas shows it.
  std::optional<Rect> ScreenRect() const;
  /// Its pivot on the screen in pixels; zero if no canvas shows it.
  Vec2 ScreenPosition() const;
  /// Changes `position` so that the pivot stands on this point of the screen.
  void SetScreenPosition(Vec2 pixels);
  /// Becomes the last child of `parent` and keeps its place on the screen.
  void MoveUnder(Object& parent);
};

/// Fades and disables everything on and below its object. What cannot be seen takes no touch.
class Group : public Component {
 public:
  float alpha = 1;
  /// If not, its buttons are disabled.
  bool interactable = true;
  /// If not, touches pass through it.
  bool takesTouch = true;
};

/// Lines up its object's active child widgets, centred on its own rectangle.
class Row : public Component {
 public:
  /// Between neighbours; negative to overlap them.
  float spacing = 0;
  /// From the top down instead of from left to right.
  bool vertical = false;
};

/// Cuts everything on and below its object off at the object's rectangle.
class Clipper : public Component {};

}  // namespace lf
