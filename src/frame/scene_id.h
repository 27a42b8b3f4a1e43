#pragma once

namespace lf {

inline constexpr int kMapCount = 18;
inline constexpr int kBonusMapCount = 3;

/// The scenes of the build by index.
enum class SceneId {
  Hideout = 0,
  Heist = 1,
  Tutorial = 2,
  Bonus = 3,
  FirstMap = 4,  ///< The maps follow in order, and are loaded on top of the heist.
  Raft = FirstMap + kMapCount,
  Dots,
};

constexpr int MapSceneIndex(int map) { return static_cast<int>(SceneId::FirstMap) + map; }

}  // namespace lf
