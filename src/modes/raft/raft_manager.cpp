/*
 * Keeps the records of all floors in memory and writes them out as one file, and maps the built
 * floors to grid cells for neighbour queries. Records are matched to floors by position when the
 * file is read, but by name when a floor saves. The grid queries answer from the last
 * CalculateGrid, so a floor built since then does not count.
 */
#include "modes/raft/raft_manager.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "platform/user_folder.h"

namespace lf {

void RaftManager::OnCreate() {
  GlobalEvents::startBattle.Listen(*this, &RaftManager::CalculateGrid);
  ReadFile();
}

std::vector<RaftFloorData*> RaftManager::Floors() const { return object().FindAllBelow<RaftFloorData>(); }

bool RaftManager::ReadFile() {
  const std::optional<std::string> text = world().Service<UserFolder>().Read(kSaveFile);
  auto [records, damaged] = text ? RaftFloor::FromJson(*text) : RaftFloor::Reading();
  const bool anySound = std::ranges::any_of(records, [](const auto& record) { return record.has_value(); });

  const std::vector<RaftFloorData*> floors = Floors();
  // With 5 records and 3 floors, the last two stay in `data` if sound; the other way round, the
  // last two floors supply their own current state.
  records.resize(std::max(records.size(), floors.size()));
  for (size_t i = 0; i < floors.size(); ++i) {
    if (!records[i]) records[i] = floors[i]->Record();
    floors[i]->InitSave(*records[i]);
  }
  data = {};
  for (const auto& record : records) {
    if (record) data.raftDatas.push_back(*record);
  }

  if (damaged) {
    // Must come before the write below, which would otherwise replace the damaged file.
    blocked = !world().Service<UserFolder>().SetAside(kSaveFile);
    // What was sound in it would otherwise be lost at the next start.
    if (anySound) WriteFile();
  }
  return text.has_value();
}

void RaftManager::Save(const SaveData& record) {
  const auto saved = std::ranges::find(data.raftDatas, record.name, &SaveData::name);
  if (saved != data.raftDatas.end()) *saved = record;
  WriteFile();
}

void RaftManager::WriteFile() {
  auto& files = world().Service<UserFolder>();
  // Each write tries again to set the damaged file aside, and nothing is written until that
  // succeeds.
  blocked = blocked && !files.SetAside(kSaveFile);
  if (blocked) return files.ReportCannotSave("the raft's damaged save cannot be set aside");
  const std::string text = data.ToJson();
  // Every floor saves after a change to one, and each write waits for the disk.
  if (files.Read(kSaveFile) != text) files.Replace(kSaveFile, text);
}

void RaftManager::CallSave() {
  for (RaftFloorData* floor : Floors()) floor->Save();
}

void RaftManager::CalculateGrid() {
  grid.clear();
  glm::ivec2 largest(-1);
  for (RaftFloorData* floor : Floors()) {
    floor->Init();
    const Vec3 position = floor->object().LocalPosition();
    const glm::ivec2 cell(RoundHalfEven(position.x), RoundHalfEven(position.z));
    largest = glm::max(largest, cell);
    if (floor->unlocked && cell.x >= 0 && cell.y >= 0) grid[{cell.x, cell.y}] = {floor};
  }
  // An exclusive bound that leaves one empty cell past the farthest floor, built or not: a largest
  // x of 3 gives 5, so x runs from 0 to 4.
  gridSize = largest + 2;
}

DoorPosition RaftManager::CheckDoor(int xPos, int yPos) const {
  return CheckValid(xPos, yPos) ? grid.at({xPos, yPos}).raftScript->door : DoorPosition::none;
}

bool RaftManager::CheckValid(int xPos, int yPos) const { return grid.contains({xPos, yPos}); }

bool RaftManager::IsBesideFloor(int x, int z, bool corners) const {
  if (x < 0 || z < 0 || x >= gridSize.x || z >= gridSize.y || CheckValid(x, z)) return false;
  // Floors in row or column 0 are on the border, and count as nobody's neighbour.
  for (int otherX = std::max(x - 1, 1); otherX <= x + 1; ++otherX) {
    for (int otherZ = std::max(z - 1, 1); otherZ <= z + 1; ++otherZ) {
      // For a floor at (2, 2), cell (3, 2) passes either way, and (3, 3) only with `corners`.
      if ((corners || otherX == x || otherZ == z) && CheckValid(otherX, otherZ)) return true;
    }
  }
  return false;
}

}  // namespace lf
