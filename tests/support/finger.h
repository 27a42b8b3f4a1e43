#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/engine.h"
#include "platform/platform.h"

namespace lf {

/// Taps a button where it is drawn. False, with nothing touched, if no finger could press it.
[[nodiscard]] inline bool Tap(Engine& engine, std::string_view button) {
  const Widgets::Reach reach = engine.widgets.ReachOf(button);
  if (reach.state != Widgets::Reach::State::Pressable) return false;
  engine.platform.input.Touch(reach.point);
  engine.Step(kFixedStep);
  engine.platform.input.Lift();
  engine.Step(kFixedStep);
  return true;
}

/// The text of the first visible label of that name.
inline std::optional<std::string> VisibleText(const Engine& engine, std::string_view label) {
  for (const auto& [name, text] : engine.widgets.VisibleLabels()) {
    if (name == label) return text;
  }
  return std::nullopt;
}

}  // namespace lf
