#pragma once

#include <fmt/core.h>

#include <string>

#include "frame/math_helpers.h"

namespace lf {

/// "2 / 5".
inline std::string StolenText(int stolen, int total) { return fmt::format("{} / {}", stolen, total); }

/// The fill of the stolen-valuables bar. It starts a sixth full, under the icon at its end.
inline float StolenFill(int stolen, int total) {
  return Util::IntervalShift::Shift(static_cast<float>(stolen), 0, static_cast<float>(total), 0.166f, 1);
}

}  // namespace lf
