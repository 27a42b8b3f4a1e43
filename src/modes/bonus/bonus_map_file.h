#pragma once

#include <array>
#include <string_view>

#include "frame/scene_id.h"
#include "heist/map_file.h"

// What a file in data/bonus holds; docs/bonus_maps.md describes the format.
namespace lf {

struct BonusLaser {
  /// Where its beam starts, and the wall at which it ends.
  Vec3 from{0};
  Vec3 to{0};
  float startDelay = 0;
  float upTime = 1;
  float downTime = 1;
};

struct BonusMapFile {
  float alarmTime = 60;
  /// All its valuables are loose loot, and those that are not `allDirections` are one-sided.
  MapFile building;
  std::vector<BonusLaser> lasers;
  /// Each guard's round. It starts on the last point.
  std::vector<std::vector<Vec3>> rounds;
};

/// The shipped bonus maps, in the order they are played.
inline constexpr std::array<std::string_view, kBonusMapCount> kBonusMapFiles = {
    "bonus/laser_vault.json", "bonus/night_gallery.json", "bonus/treasury.json"};

/// Throws a `DataError` that gives the place and the reason for anything that the level could not rely on.
BonusMapFile ReadBonusMapFile(const DataNode& root, std::span<const std::string_view> furnitureNames);

}  // namespace lf
