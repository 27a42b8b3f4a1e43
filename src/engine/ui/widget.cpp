/*
 * Places widgets by their screen boxes, converting between pixels and the parent's canvas units.
 */
#include "engine/ui/widget.h"

#include "engine/ui/layout.h"

namespace lf {

Widget& Widget::Stretch(Vec2 margin) {
  anchorMin = anchor::kBottomLeft;
  anchorMax = anchor::kTopRight;
  pivot = anchor::kCenter;
  position = {};
  // Size adds to the anchors' span, so a margin of 10 makes 400 into 380.
  size = -2.0f * margin;
  return *this;
}

std::optional<Rect> Widget::ScreenRect() const {
  const auto box = ScreenBoxOf(object());
  return box ? std::optional(box->Bounds()) : std::nullopt;
}

Vec2 Widget::ScreenPosition() const {
  const auto box = ScreenBoxOf(object());
  return box ? box->ToScreen((pivot - anchor::kCenter) * box->size) : Vec2(0);
}

void Widget::SetScreenPosition(Vec2 pixels) {
  const auto parent = object().Parent() ? ScreenBoxOf(*object().Parent()) : std::nullopt;
  // Taking the difference of two converted points cancels the parent's own origin.
  if (parent) position += parent->FromScreen(pixels) - parent->FromScreen(ScreenPosition());
}

void Widget::MoveUnder(Object& parent) {
  // Must be read before the parent changes, which moves the widget.
  const Vec2 place = ScreenPosition();
  object().SetParent(&parent, Keep::LocalPlacement);
  SetScreenPosition(place);
}

}  // namespace lf
