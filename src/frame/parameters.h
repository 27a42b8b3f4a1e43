#pragma once

#include <string_view>

// The animator parameters that the rules set, and that content gives a look.
namespace lf::parameters {

inline constexpr std::string_view kShow = "Show";
inline constexpr std::string_view kShake = "Shake";
inline constexpr std::string_view kAttack = "Attack";
inline constexpr std::string_view kMoveForward = "Move_Forward";
inline constexpr std::string_view kMoveSide = "Move_Side";

}  // namespace lf::parameters
