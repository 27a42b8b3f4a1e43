#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace lf {

/// Takes the touches that land on its object's rectangle, and keeps each until the finger lifts.
/// Points are screen pixels.
class Control : public Component {
 public:
  /// If not, it still stops touches, and does nothing with them.
  bool interactable = true;

  /// A finger is down on it.
  bool Held() const { return held; }

 private:
  friend class Widgets;

  void OnFocus(bool focused) override;
  void OnDisable() override { Release(false); }
  void Release(bool inside);

  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  /// `inside` is false if the finger has left it, or the touch was cut short.
  virtual void OnRelease(bool /*inside*/) {}

  bool held = false;
};

/// Sinks while it is held, and clicks when the finger lifts on it. Scripts press it by its object's name.
class Button : public Control {
 public:
  Event<> onClick;
  /// Turn this off where the rules give it a colour of their own.
  bool greyWhenDisabled = true;

 private:
  void OnRelease(bool inside) override;
};

/// One line of typed text. A touch gives it the keyboard, and Enter or a touch elsewhere takes it away.
class TextField : public Control {
 public:
  std::string text;
  /// Shows the text and the caret.
  Ref<Label> label;
  /// Shown while the text is empty.
  Ref<Label> placeholder;
  /// After each typed change.
  Event<> onChanged;
  /// When it loses the keyboard.
  Event<> onEndEdit;

 private:
  friend class Widgets;

  void OnAfterFrame() override;

  bool editing = false;
};

/// A stick that appears wherever the finger lands on its rectangle.
class FloatingJoystick : public Control {
 public:
  /// Child of this object, shown under the finger.
  Ref<Widget> background;
  /// Child of `background`.
  Ref<Widget> handle;
  /// The drag, in canvas units, that gives a length of 1.
  float range = 110;
  float deadZone = 0.08f;

  /// Right and up the screen, of length 0 to 1.
  Vec2 Direction() const { return direction; }

 private:
  void OnCreate() override;
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(bool inside) override;

  Vec2 origin{0};
  Vec2 direction{0};
};

}  // namespace lf
