#pragma once

#include <string_view>

// The animator parameters that the rules set, and that content gives a look.
namespace lf::parameters {

inline constexpr std::string_view kShow = "Show";
inline constexpr std::string_view kShake = "Shake";
inline constexpr std::string_view kAttack = "Attack";
inline constexpr std::string_view kMoveForward = "Move_Forward";
inline constexpr std::string_view kMoveSide = "Move_Side";
inline constexpr std::string_view kOpen = "Open";
inline constexpr std::string_view kExporting = "Exporting";
inline constexpr std::string_view kSwimming = "Swimming";
inline constexpr std::string_view kMoveState = "MoveState";

}  // namespace lf::parameters
