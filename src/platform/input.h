#pragma once

#include <deque>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace lf {

/// `Began` and `Ended` each last one frame, and never the same one.
enum class TouchPhase { None, Began, Held, Ended };

enum class Key { Space, Enter, Backspace, Escape, F1 };

/// In pixels, from the bottom left of the screen.
struct ScreenRect {
  glm::vec2 corner{0};
  glm::vec2 size{0};
};

/// What the player does in this frame, and the screen that they do it on. There is one finger, and the
/// mouse is that finger. Positions are pixels from the bottom left.
class Input {
 public:
  static constexpr glm::ivec2 kDefaultScreenSize{540, 960};

  TouchPhase Phase() const { return phase; }
  bool FingerDown() const { return phase == TouchPhase::Began || phase == TouchPhase::Held; }
  /// Where the finger is, or last was.
  glm::vec2 Position() const { return position; }
  /// A widget takes the touch for itself until it has ended, so that it does not also steer or drag.
  void Claim() { claimed = true; }
  bool Claimed() const { return claimed; }

  /// True in the frame in which the key went down.
  bool KeyPressed(Key key) const { return pressed == key; }
  /// UTF-8.
  const std::string& TypedText() const { return typed; }

  glm::ivec2 ScreenSize() const { return screenSize; }
  /// The part of the screen that no notch or system bar covers.
  ScreenRect SafeArea() const;

  // A window or a script feeds these, and the coming frames see them in that order.
  /// Puts the finger down, or drags it.
  void Touch(glm::vec2 at);
  void Lift();
  void PressKey(Key key);
  void Type(std::string_view text);
  void SetScreen(glm::ivec2 size, float coveredAtTop = 0, float coveredAtBottom = 0);

  void BeginFrame();

 private:
  struct FingerEvent {
    bool down = false;
    glm::vec2 at{0};
  };
  /// A key, or else some text.
  struct KeyboardEvent {
    Key key{};
    std::string text;
  };

  void AdvanceFinger();
  void AdvanceKeyboard();

  std::deque<FingerEvent> fingerEvents;
  std::deque<KeyboardEvent> keyboardEvents;
  TouchPhase phase = TouchPhase::None;
  glm::vec2 position{0};
  bool claimed = false;
  std::optional<Key> pressed;
  std::string typed;
  glm::ivec2 screenSize = kDefaultScreenSize;
  float topInset = 0;
  float bottomInset = 0;
};

}  // namespace lf
