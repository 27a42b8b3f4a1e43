/*
 * Turns the raft's save into JSON text and back, with the same keys both ways. Reading tolerates
 * damage: a missing key takes its default, and a value that cannot be read costs only its own
 * record. A failure outside the records is caught too, and both kinds mark the reading as damaged.
 */
#include "modes/raft/raft_save.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/data_node.h"
#include "platform/log.h"

namespace lf {
namespace {

// In the order of `kSideDirections`, since the side index picks the key.
constexpr std::array kWallKeys = {"topWall", "rightWall", "bottomWall", "leftWall"};
constexpr std::array kDoorKeys = {"topDoor", "rightDoor", "bottomDoor", "leftDoor"};

SaveData ReadRecord(const DataNode& node) {
  using Limits = std::numeric_limits<int>;
  const auto flag = [&node](const char* key) {
    const auto value = node.Optional(key);
    return value && value->Bool();
  };
  SaveData record{.unlocked = flag("unlocked"), .canShow = flag("canShow")};
  if (const auto name = node.Optional("name")) record.name = name->Text();
  if (const auto price = node.Optional("price")) record.price = price->Int(Limits::min(), Limits::max());
  for (int side = 0; side < kSides; ++side) {
    record.walls[side] = flag(kWallKeys[side]);
    record.doors[side] = flag(kDoorKeys[side]);
  }
  return record;
}

}  // namespace

RaftFloor::Reading RaftFloor::FromJson(std::string_view text) {
  Reading reading;
  const auto attempt = [&reading](const auto& read) {
    try {
      read();
    } catch (const DataError& error) {
      LogWarning("{}", error.what());
      reading.damaged = true;
    }
  };
  attempt([&] {
    for (const DataNode& node : DataNode::Parse(text, "the raft's save")["raftDatas"].Items()) {
      // Added before the read, so a failed record leaves an empty place and those after it keep
      // the index by which the manager pairs them with floors.
      reading.records.emplace_back();
      attempt([&] { reading.records.back() = ReadRecord(node); });
    }
  });
  return reading;
}

std::string RaftFloor::ToJson() const {
  using Json = nlohmann::ordered_json;
  // Explicitly an array, so that an empty raft is written as [] and not as null.
  Json records = Json::array();
  for (const SaveData& floor : raftDatas) {
    Json record = {{"name", floor.name},
                   {"price", floor.price},
                   {"unlocked", floor.unlocked},
                   {"canShow", floor.canShow}};
    for (int side = 0; side < kSides; ++side) record[kWallKeys[side]] = floor.walls[side];
    for (int side = 0; side < kSides; ++side) record[kDoorKeys[side]] = floor.doors[side];
    records.push_back(std::move(record));
  }
  return Json{{"raftDatas", records}}.dump();
}

}  // namespace lf
