/*
 * Turns the parsed data of a bonus map into a `BonusMapFile` and checks it on the way. The
 * building is read first, because its floor plan bounds the lasers' ends and the guards' points.
 * Its valuables then get their `allDirections` flags, and the lasers and rounds follow. A refused
 * value ends the reading with an exception, so the caller gets a whole map or none.
 */
#include "modes/bonus/bonus_map_file.h"

#include "platform/data_node.h"

namespace lf {
namespace {

constexpr float kLongestAlarm = 3600;
// `LaserDetector` takes its time modulo on plus off, so that sum must not be 0.
constexpr float kShortestSpell = 0.1f;
constexpr float kLongestSpell = 600;
constexpr size_t kMostThreats = 40;
constexpr size_t kMostRoundPoints = 40;

// A pair holds x and then z: [3, 4.5] becomes (3, 0, 4.5).
Vec3 ReadPlace(const DataNode& node, const FloorPlan& plan) {
  const auto items = node.Items(2, 2);
  return {items[0].Float(0, static_cast<float>(plan.Width())), 0,
          items[1].Float(0, static_cast<float>(plan.Height()))};
}

BonusLaser ReadLaser(const DataNode& node, const FloorPlan& plan) {
  node.AllowOnly({"from", "to", "delay", "on", "off"});
  const BonusLaser laser{.from = ReadPlace(node["from"], plan),
                         .to = ReadPlace(node["to"], plan),
                         .startDelay = node["delay"].Float(0, kLongestSpell),
                         .upTime = node["on"].Float(kShortestSpell, kLongestSpell),
                         .downTime = node["off"].Float(kShortestSpell, kLongestSpell)};
  if (Distance(laser.from, laser.to) < 1) node["to"].Refuse("must be at least 1 from where the beam starts");
  return laser;
}

std::vector<Vec3> ReadRound(const DataNode& node, const FloorPlan& plan) {
  std::vector<Vec3> round;
  // `GuardMovement` wraps its index modulo the number of points, so a round needs at least one.
  for (const DataNode& point : node.Items(1, kMostRoundPoints)) {
    const Vec3 place = round.emplace_back(ReadPlace(point, plan));
    // Tests the nearest cell: x 2.6 and z 4.2 fall in cell (3, 4).
    if (!plan.At(Cell(glm::round(Vec2(place.x, place.z)))).IsFloor())
      point.Refuse("must be on the building's floor");
  }
  return round;
}

}  // namespace

BonusMapFile ReadBonusMapFile(const DataNode& root, std::span<const std::string_view> furnitureNames) {
  root.AllowOnly({"alarmTime", "lasers", "guards", "oneSidedLoot", "building"});
  BonusMapFile map{.alarmTime = root["alarmTime"].Float(1, kLongestAlarm),
                   .building = ReadMapFile(root["building"], furnitureNames)};
  if (!map.building.enemies.empty()) root["building"]["enemies"].Refuse("must be empty");

  std::vector<MapValuable>& loot = map.building.valuables;
  for (MapValuable& valuable : loot) {
    if (valuable.kind == MapValuable::Kind::Painting || valuable.kind == MapValuable::Kind::Statue) {
      root["building"]["valuables"].Refuse("must all be loot");
    }
    valuable.allDirections = true;
  }
  for (const DataNode& index : root["oneSidedLoot"].Items()) {
    // Comes after the loop that sets every flag, which would otherwise undo it. An index given
    // twice changes nothing more.
    loot[static_cast<size_t>(index.Int(0, static_cast<int>(loot.size()) - 1))].allDirections = false;
  }
  for (const DataNode& node : root["lasers"].Items(0, kMostThreats))
    map.lasers.push_back(ReadLaser(node, map.building.plan));
  for (const DataNode& node : root["guards"].Items(0, kMostThreats))
    map.rounds.push_back(ReadRound(node, map.building.plan));
  return map;
}

}  // namespace lf
