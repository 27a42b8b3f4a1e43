#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/raft/sides.h"

namespace lf {

/// One floor's saved state.
struct SaveData {
  std::string name;
  int price = 0;
  bool unlocked = false;
  bool canShow = false;
  std::array<bool, kSides> walls{};
  std::array<bool, kSides> doors{};
};

/// The raft's save file.
struct RaftFloor {
  /// What a text holds. A record that cannot be read is empty, and keeps its place.
  struct Reading {
    std::vector<std::optional<SaveData>> records;
    bool damaged = false;
  };

  static Reading FromJson(std::string_view text);
  std::string ToJson() const;

  std::vector<SaveData> raftDatas;
};

}  // namespace lf
