#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/math/math.h"

namespace lf {

/// How long a heist lasts at an alarm level.
constexpr float AlarmSeconds(int level) { return 40 + 15 * static_cast<float>(level - 1); }

/// "01:05" and a coloured "s". It rounds before it splits, so the seconds never read 60.
inline std::string ClockText(float seconds) {
  const auto whole = static_cast<int>(RoundHalfEven(seconds));
  return fmt::format("{:02}:{:02}<color=#F64A5F>s</color>", whole / 60, whole % 60);
}

}  // namespace lf
