#pragma once

#include <map>
#include <utility>

#include "modes/raft/raft_floor_data.h"

namespace lf {

/// Owns the floors, which are its children: keeps their save file, and the grid of the built ones. The
/// grid is laid out when a battle starts, and is empty before the first. Floors stand at local x and z
/// of 1 or more, so that it has an empty border.
class RaftManager : public Component {
 public:
  static constexpr std::string_view kSaveFile = "/gamedata.json";

  /// Replaces the first record of the same name, and writes the file.
  void Save(const SaveData& record);
  void CallSave();
  /// Gives each floor the record at its place, if there is a sound one. False if there is no file.
  bool ReadFile();

  void CalculateGrid();
  DoorPosition CheckDoor(int xPos, int yPos) const;
  /// A built floor stands there.
  bool CheckValid(int xPos, int yPos) const;
  /// The cell is empty, and touches a built floor at a side or a corner.
  bool CheckPos(int xPos, int yPos) const { return IsBesideFloor(xPos, yPos, true); }
  /// The same for the sides only.
  bool CheckPosSimple(int xPos, int yPos) const { return IsBesideFloor(xPos, yPos, false); }

 private:
  struct GridData {
    Ref<RaftFloorData> raftScript;
  };

  void OnCreate() override;
  std::vector<RaftFloorData*> Floors() const;
  void WriteFile();
  bool IsBesideFloor(int x, int z, bool corners) const;

  RaftFloor data;
  /// A damaged file is still in the way, and must not be written over.
  bool blocked = false;
  glm::ivec2 gridSize{0};
  /// The occupied cells.
  std::map<std::pair<int, int>, GridData> grid;
};

}  // namespace lf
