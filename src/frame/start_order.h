#pragma once

namespace lf {

/// For `Component::StartOrder`: sound can be played, and loot is priced, before the rest starts.
inline constexpr int kStartOrderSound = -2;
inline constexpr int kStartOrderSceneController = -1;

}  // namespace lf
