#pragma once

#include <span>
#include <vector>

#include "engine/ui/controls.h"
#include "publisher/debug_page.h"

namespace lf {

/// Lays debug pages out one below the other, in the column on its object.
class DebugPanel : public Component, public DebugScreen {
 public:
  /// Returns the height that they take.
  float Build(std::span<DebugPage* const> pages);

  void ButtonWithInputField(std::string text, std::string placeholder,
                            std::function<void(const std::string&)> submit, Value value) override;
  void TextPair(std::string label, Value value, Style style) override;
  void Separator(float height) override;
  void Space(float height) override;
  void Refresh() override;

 private:
  Object& AddLine(float height);

  std::vector<std::function<void()>> refreshers;
  float usedHeight = 0;
};

}  // namespace lf
