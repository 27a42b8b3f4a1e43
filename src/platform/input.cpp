#include "platform/input.h"

namespace lf {

ScreenRect Input::SafeArea() const {
  return {{0, bottomInset}, glm::vec2(screenSize) - glm::vec2(0, topInset + bottomInset)};
}

void Input::Touch(glm::vec2 at) { fingerEvents.push_back({true, at}); }

void Input::Lift() { fingerEvents.push_back({false}); }

void Input::PressKey(Key key) { keyboardEvents.push_back({key}); }

void Input::Type(std::string_view text) {
  if (!text.empty()) keyboardEvents.push_back({.text = std::string(text)});
}

void Input::SetScreen(glm::ivec2 size, float coveredAtTop, float coveredAtBottom) {
  screenSize = size;
  topInset = coveredAtTop;
  bottomInset = coveredAtBottom;
}

void Input::BeginFrame() {
  AdvanceFinger();
  AdvanceKeyboard();
}

// Stops at a change of phase, so that a tap shorter than a frame is still seen to begin and to end.
void Input::AdvanceFinger() {
  const bool wasDown = FingerDown();
  phase = wasDown ? TouchPhase::Held : TouchPhase::None;
  claimed = claimed && wasDown;
  while (!fingerEvents.empty()) {
    const FingerEvent event = fingerEvents.front();
    fingerEvents.pop_front();
    if (event.down) position = event.at;
    if (event.down != wasDown) {
      phase = event.down ? TouchPhase::Began : TouchPhase::Ended;
      return;
    }
  }
}

// A frame has either text or one key, so that a backspace keeps its place among the letters.
void Input::AdvanceKeyboard() {
  pressed.reset();
  typed.clear();
  for (; !keyboardEvents.empty() && !keyboardEvents.front().text.empty(); keyboardEvents.pop_front()) {
    typed += keyboardEvents.front().text;
  }
  if (!typed.empty() || keyboardEvents.empty()) return;
  pressed = keyboardEvents.front().key;
  keyboardEvents.pop_front();
}

}  // namespace lf
