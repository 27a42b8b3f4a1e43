/*
 * Turns touches into clicks and a stick's direction, and draws a text field's caret. Loss of focus
 * and disabling both end a touch through `Release`, which clears `held` before it calls
 * `OnRelease`, so a second call for the same press does nothing.
 */
#include "engine/ui/controls.h"

#include <cmath>
#include <utility>

#include "engine/ui/layout.h"

namespace lf {

void Control::OnFocus(bool focused) {
  if (!focused) Release(false);
}

void Control::Release(bool inside) {
  if (std::exchange(held, false)) OnRelease(inside);
}

void Button::OnRelease(bool inside) {
  if (inside) onClick.Raise();
}

void TextField::OnAfterFrame() {
  // The caret blinks by turning clear, so that the text beside it stands still.
  const bool lit = std::fmod(world().RealTime(), 1) < 0.5;
  if (label) label->text = text + (!editing ? "" : (lit ? "|" : "<color=#00000000>|"));
  if (placeholder) placeholder->SetEnabled(text.empty() && !editing);
}

void FloatingJoystick::OnCreate() { OnRelease(false); }

void FloatingJoystick::OnPress(Vec2 point) {
  origin = point;
  if (!background) return;
  background->object().SetActive(true);
  background->SetScreenPosition(point);
}

void FloatingJoystick::OnDrag(Vec2 point) {
  const auto box = ScreenBoxOf(object());
  if (!box) return;
  const Vec2 drag = (box->FromScreen(point) - box->FromScreen(origin)) / range;
  const float length = glm::length(drag);
  // With a range of 110, a drag of 55 units gives length 0.5 and is kept, while 220 gives 2 and is
  // divided down to 1.
  direction = length <= deadZone ? Vec2(0) : drag / std::max(length, 1.0f);
  if (handle) handle->position = direction * range;
}

void FloatingJoystick::OnRelease(bool /*inside*/) {
  direction = {};
  if (background) background->object().SetActive(false);
}

}  // namespace lf
