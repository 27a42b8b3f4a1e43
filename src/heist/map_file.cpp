/*
 * Turns a parsed data tree into a `MapFile`, checking each value against its limits as it is read.
 * The theme comes first, because its number of floors decides which symbols the plan may use; the
 * finished plan then decides where doors, people and valuables may stand. A value that breaks a
 * rule is refused on the node that holds it, so the error can point at the place. The code after a
 * refusal relies on it not returning.
 */
#include "heist/map_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "platform/data_node.h"

namespace lf {
namespace {

using Grade = GameController::ValuablesPrice;

// Bounds the rows and columns of a plan, and also the sizes and barrier widths read from the file.
constexpr size_t kLongestSide = 200;
constexpr size_t kMostValuables = 40;
constexpr size_t kMostGroups = 20;
constexpr size_t kMostMembers = 12;
constexpr size_t kMostFurniture = 1000;
constexpr int kFewestCarriers = 2;
constexpr int kMostCarriers = 4;
/// How far from the building the street can be walked on.
constexpr float kStreetReach = 10;

// In the order of `MapValuable::Kind`: the index of the matching name is cast to the enum, so a
// kind added to one has to be added at the same place in the other. `kEnemyKinds` is tied to
// `MapEnemy::Kind` in the same way.
constexpr std::array<std::string_view, 5> kValuableKinds{"painting", "statue", "cash", "gems", "gold"};
constexpr std::array<std::string_view, 3> kEnemyKinds{"guard", "big guard", "gunner"};
// Parallel to `kGrades`: the index found here picks the grade there, so "low" at index 2 gives
// `Grade::low`.
constexpr std::array<std::string_view, 11> kGradeNames{
    "smallLoot", "mediumLoot", "low",          "lowMedium",  "medium",       "highMedium",
    "high",      "statueLow",  "statueMedium", "statueHigh", "statueExtreme"};
constexpr std::array<Grade, 11> kGrades{Grade::smallLoot,  Grade::mediumLoot,   Grade::low,
                                        Grade::lowMedium,  Grade::medium,       Grade::highMedium,
                                        Grade::high,       Grade::statueLow,    Grade::statueMedium,
                                        Grade::statueHigh, Grade::statueExtreme};

Color ReadColor(const DataNode& node) {
  const std::string text = node.Text();
  const char* end = text.data() + text.size();
  uint32_t hex = 0;
  // Seven characters leave six hex digits, which always fit in 32 bits. `from_chars` stops at the
  // first character that is no hex digit, so "#12G456" ends early and is refused.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, hex, 16).ptr != end) {
    node.Refuse("must be a colour such as \"#FFC233\"");
  }
  return Rgb(hex);
}

Vec2 ReadSize(const DataNode& node, float smallest) {
  const auto items = node.Items(2, 2);
  return {items[0].Float(smallest, kLongestSide), items[1].Float(smallest, kLongestSide)};
}

float ReadYaw(const DataNode& parent, float missing) {
  const auto yaw = parent.Optional("yaw");
  return yaw ? yaw->Float(-360, 360) : missing;
}

Covering ReadCovering(const DataNode& node) {
  const auto items = node.Items(3, 3);
  // The index of the name is cast, so `kPatternNames` has to keep the order of `Pattern`.
  return {static_cast<Pattern>(items[0].OneOf(kPatternNames)), ReadColor(items[1]), ReadColor(items[2])};
}

/// The last row of text is row 1 and each row's first symbol is in column 1.
FloorPlan ReadPlan(const DataNode& node, size_t floorCount) {
  const std::vector<DataNode> rows = node.Items(3, kLongestSide);
  size_t widest = 0;
  for (const DataNode& row : rows) {
    widest = std::max(widest, row.Text().size());
    // Checked row by row, so that the refusal names the row that is too long, and before the plan
    // is built from the width.
    if (widest > kLongestSide) row.Refuse(fmt::format("must have at most {} cells", kLongestSide));
  }

  // Adds a border one cell wide on every side. Three rows of five symbols give a plan of 7 by 5,
  // with the text in columns 1 to 5 and the rows running from y = 3 down to y = 1. The cell beside
  // any floor cell is therefore still inside the plan, which `Door` needs. Cells past the end of a
  // short row keep the plan's initial value.
  FloorPlan plan(static_cast<int>(widest) + 2, static_cast<int>(rows.size()) + 2);
  int y = static_cast<int>(rows.size());
  for (const DataNode& row : rows) {
    int x = 1;
    for (const char symbol : row.Text()) {
      // A symbol that is not found gives `npos`, which is larger than any floor count and so falls
      // through. With two floors, '.' is 0 and ',' is 1, while ':' is found at 2 and ends in the
      // refusal below.
      if (const size_t covering = kFloorSymbols.find(symbol); covering < floorCount) {
        plan.Set(x, y, {GridType::floor, static_cast<int>(covering)});
      } else if (symbol == kWallSymbol || symbol == kDoorPostSymbol) {
        plan.Set(x, y, {symbol == kWallSymbol ? GridType::wall : GridType::doorWall});
      } else if (symbol != kOutsideSymbol) {
        row.Refuse(fmt::format("column {} is not a wall, a door post or one of the theme's floors", x));
      }
      ++x;
    }
    --y;
  }
  return plan;
}

/// Reads what stands in and around a building whose plan is known.
class PlanReader {
 public:
  explicit PlanReader(const FloorPlan& plan) : plan(plan), extent(plan.Extent()) {}

  DoorCells Doors(const DataNode& node) const {
    node.AllowOnly({"left", "right", "bottom"});
    // The second argument is one step out of the building. The plan's y grows upwards, away from
    // the last row of text, so the bottom door leads to -1.
    return {Door(node["left"], {-1, 0}), Door(node["right"], {1, 0}), Door(node["bottom"], {0, -1})};
  }

  FixedPositions Positions(const DataNode& node) const {
    node.AllowOnly({"truck", "truckYaw", "steal", "player", "bottomSpawns", "midSpawns", "topSpawns"});
    const auto group = [&](std::string_view key) {
      const auto points = node[key].Items(2, 2);
      return std::array{InTheOpen(points[0]), InTheOpen(points[1])};
    };
    // Only the steal spot has to be on the building's floor. The others may be out on the street
    // as well, as long as they are not in a wall.
    return {.truck = InTheOpen(node["truck"]),
            .truckYaw = node["truckYaw"].Float(-360, 360),
            .steal = OnFloor(node["steal"]),
            .player = InTheOpen(node["player"]),
            .spawns = {group("bottomSpawns"), group("midSpawns"), group("topSpawns")}};
  }

  MapValuable Valuable(const DataNode& node) const {
    MapValuable valuable{.kind = static_cast<MapValuable::Kind>(node["kind"].OneOf(kValuableKinds)),
                         .grade = kGrades[node["grade"].OneOf(kGradeNames)],
                         .at = OnFloor(node["at"])};
    // The allowed keys depend on the kind, so `carriers` on a painting is an error instead of
    // being silently ignored.
    switch (valuable.kind) {
      case MapValuable::Kind::Painting:
        node.AllowOnly({"kind", "grade", "at", "allDirections"});
        if (const auto all = node.Optional("allDirections")) valuable.allDirections = all->Bool();
        break;
      case MapValuable::Kind::Statue:
        node.AllowOnly({"kind", "grade", "at", "carriers"});
        // Required for a statue; for the other kinds it stays 0.
        valuable.carriers = node["carriers"].Int(kFewestCarriers, kMostCarriers);
        break;
      default:
        node.AllowOnly({"kind", "grade", "at"});
        break;
    }
    return valuable;
  }

  MapEnemyGroup Group(const DataNode& node) const {
    node.AllowOnly({"at", "size", "members"});
    // The waking rectangle may be centred outside the building, though each member below has to
    // stand on its floor.
    MapEnemyGroup group{.at = Place(node["at"]), .size = ReadSize(node["size"], 1)};
    for (const DataNode& member : node["members"].Items(1, kMostMembers)) {
      member.AllowOnly({"kind", "at", "yaw", "patrol"});
      MapEnemy enemy{.kind = static_cast<MapEnemy::Kind>(member["kind"].OneOf(kEnemyKinds)),
                     .at = OnFloor(member["at"])};
      // Passes the enemy's own default, so a member without a yaw keeps 180.
      enemy.yaw = ReadYaw(member, enemy.yaw);
      // Zero is allowed here, so that a patrol can run along one axis alone, such as 3 by 0.
      if (const auto patrol = member.Optional("patrol")) enemy.patrol = ReadSize(*patrol, 0);
      group.members.push_back(enemy);
    }
    return group;
  }

  MapFurniture Furniture(const DataNode& node, std::span<const std::string_view> names) const {
    node.AllowOnly({"piece", "at", "yaw", "color", "size"});
    // Furniture is only held within reach of the building; the cell under it is not checked.
    MapFurniture furniture{.piece = node["piece"].Text(), .at = Place(node["at"]), .yaw = ReadYaw(node, 0)};
    if (std::find(names.begin(), names.end(), furniture.piece) == names.end()) {
      node["piece"].Refuse("is not a piece of furniture");
    }
    if (const auto color = node.Optional("color")) furniture.color = ReadColor(*color);
    if (const auto size = node.Optional("size")) furniture.size = ReadSize(*size, 0.2f);
    return furniture;
  }

  MapGuides Guides(const DataNode& node) const {
    node.AllowOnly({"arrows", "barriers"});
    MapGuides guides;
    // The arrays' own sizes serve as both least and most, so the loops below fill every element
    // and cannot write past the end.
    const auto arrows = node["arrows"].Items(guides.arrows.size(), guides.arrows.size());
    for (size_t i = 0; i < arrows.size(); ++i) guides.arrows[i] = Place(arrows[i]);
    const auto barriers = node["barriers"].Items(guides.barriers.size(), guides.barriers.size());
    for (size_t i = 0; i < barriers.size(); ++i) {
      barriers[i].AllowOnly({"at", "width", "yaw"});
      guides.barriers[i] = {OnFloor(barriers[i]["at"]), barriers[i]["width"].Float(1, kLongestSide),
                            ReadYaw(barriers[i], 0)};
    }
    return guides;
  }

 private:
  Cell Door(const DataNode& node, Cell outward) const {
    const auto items = node.Items(2, 2);
    // Leaves out the border, which never holds floor.
    const Cell middle{items[0].Int(1, plan.Width() - 2), items[1].Int(1, plan.Height() - 2)};
    for (int step = -2; step <= 2; ++step) {
      // Swapping the outward step's coordinates gives a step along the wall. A left door at (1, 5)
      // has outward (-1, 0), so the loop visits (1, 3) to (1, 7): posts at both ends, floor at y =
      // 4, 5 and 6.
      const Cell cell = middle + Cell(outward.y, outward.x) * step;
      const bool isPost = std::abs(step) == 2;
      if (isPost ? plan.At(cell).type != GridType::doorWall : !plan.At(cell).IsFloor()) {
        node.Refuse("must be the middle of three floor cells between two door posts");
      }
      // Only the three floor cells need free space outside; for the door above these are (0, 4) to
      // (0, 6).
      if (!isPost && plan.At(cell + outward).type != GridType::none) node.Refuse("must lead outside");
    }
    return middle;
  }

  Vec3 Place(const DataNode& node) const {
    const auto items = node.Items(2, 2);
    // The plan's y becomes z in the world, and the height is 0.
    const Vec2 low = Vec2(extent.low) - kStreetReach;
    const Vec2 high = Vec2(extent.high) + kStreetReach;
    return {items[0].Float(low.x, high.x), 0, items[1].Float(low.y, high.y)};
  }

  // Cells are centred on whole coordinates, so x = 2.4 and z = 3.6 belong to cell (2, 4).
  GridItem Under(Vec3 place) const { return plan.At(Cell(glm::round(Vec2(place.x, place.z)))); }

  Vec3 InTheOpen(const DataNode& node) const {
    const Vec3 place = Place(node);
    if (Under(place).IsWallish()) node.Refuse("must not be in a wall");
    return place;
  }

  Vec3 OnFloor(const DataNode& node) const {
    const Vec3 place = Place(node);
    if (!Under(place).IsFloor()) node.Refuse("must be on the building's floor");
    return place;
  }

  // Held by reference while the extent is taken once, so the plan has to be complete before the
  // reader is made and has to outlive it.
  const FloorPlan& plan;
  CellBounds extent;
};

}  // namespace

MapTheme ReadMapTheme(const DataNode& node) {
  node.AllowOnly({"floors", "wallInside", "wallOutside", "wallTop", "trimInside", "trimOutside"});
  MapTheme theme{.wallInside = ReadCovering(node["wallInside"]),
                 .wallOutside = ReadCovering(node["wallOutside"]),
                 .wallTop = ReadColor(node["wallTop"]),
                 .trimInside = ReadColor(node["trimInside"]),
                 .trimOutside = ReadColor(node["trimOutside"])};
  // A floor's position in this list is its symbol's position in `kFloorSymbols`, so the third
  // floor is drawn with ':'. More floors than symbols could not be written in a plan.
  for (const DataNode& floor : node["floors"].Items(1, kFloorSymbols.size())) {
    theme.floors.push_back(ReadCovering(floor));
  }
  return theme;
}

MapFile ReadMapFile(const DataNode& root, std::span<const std::string_view> furnitureNames) {
  root.AllowOnly({"name", "description", "town", "theme", "plan", "doors", "positions", "valuables",
                  "enemies", "furniture", "guides"});
  MapFile map{.name = root["name"].Text(),
              .description = root["description"].Text(),
              .town = static_cast<Town>(root["town"].OneOf(kTownNames)),
              .theme = ReadMapTheme(root["theme"])};
  map.plan = ReadPlan(root["plan"], map.theme.floors.size());

  // Made only now, because it measures the plan on construction.
  const PlanReader read(map.plan);
  map.doors = read.Doors(root["doors"]);
  map.positions = read.Positions(root["positions"]);
  // A map needs something to steal, while the lists of enemies and furniture may be empty.
  for (const DataNode& node : root["valuables"].Items(1, kMostValuables))
    map.valuables.push_back(read.Valuable(node));
  for (const DataNode& node : root["enemies"].Items(0, kMostGroups)) map.enemies.push_back(read.Group(node));
  for (const DataNode& node : root["furniture"].Items(0, kMostFurniture)) {
    map.furniture.push_back(read.Furniture(node, furnitureNames));
  }
  if (const auto guides = root.Optional("guides")) map.guides = read.Guides(*guides);
  return map;
}

}  // namespace lf
