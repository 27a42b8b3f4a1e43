#pragma once

#include <functional>
#include <string>

namespace lf {

/// What a page of the debug screen is laid out with, from the top down.
class DebugScreen {
 public:
  enum class Style { Plain, Warning };
  /// Gives the text to show, now and at every refresh.
  using Value = std::function<std::string()>;

  virtual ~DebugScreen() = default;

  virtual void ButtonWithInputField(std::string text, std::string placeholder,
                                    std::function<void(const std::string&)> submit, Value value) = 0;
  virtual void TextPair(std::string label, Value value, Style style) = 0;
  virtual void Separator(float height) = 0;
  virtual void Space(float height) = 0;
  virtual void Refresh() = 0;
};

/// A page that the game adds to the publisher's debug screen. It lives as long as the publisher.
class DebugPage {
 public:
  virtual ~DebugPage() = default;

  virtual std::string GetTitle() const = 0;
  virtual int GetOrderIndex() const = 0;
  /// Called each time the screen opens.
  virtual void SetupScreen(DebugScreen& screen) = 0;
};

}  // namespace lf
