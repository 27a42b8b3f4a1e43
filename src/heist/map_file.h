#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "frame/game_controller.h"
#include "heist/floor_plan.h"

// What a file in data/maps holds; docs/maps.md describes the format. Places lie on the floor.
namespace lf {

class DataNode;

enum class Town { OldHarbour, Midtown, TheHeights, TheCapital };
inline constexpr std::array<std::string_view, 4> kTownNames{"Old Harbour", "Midtown", "The Heights",
                                                            "The Capital"};

enum class Pattern {
  Plain,
  Planks,
  Parquet,
  Checker,
  Tiles,
  Diamonds,
  Marble,
  Terrazzo,
  Flagstones,
  Carpet,
  Stars,
  Rings,
  Plate,
  Bricks,
  Blocks,
  Boards,
  Stripes,
  Panels,
  Damask,
};
inline constexpr std::array<std::string_view, 19> kPatternNames{
    "plain",    "planks",     "parquet", "checker", "tiles", "diamonds", "marble",
    "terrazzo", "flagstones", "carpet",  "stars",   "rings", "plate",    "bricks",
    "blocks",   "boards",     "stripes", "panels",  "damask"};

/// What a floor or a wall is covered with.
struct Covering {
  Pattern pattern = Pattern::Plain;
  Color base;
  Color accent;

  bool operator==(const Covering&) const = default;
};

struct MapTheme {
  /// In the order of `kFloorSymbols`.
  std::vector<Covering> floors;
  Covering wallInside;
  Covering wallOutside;
  Color wallTop;
  Color trimInside;
  Color trimOutside;
};

// How a plan is written.
inline constexpr std::string_view kFloorSymbols = ".,:;";
inline constexpr char kWallSymbol = '#';
inline constexpr char kDoorPostSymbol = '=';
inline constexpr char kOutsideSymbol = ' ';

struct FixedPositions {
  Vec3 truck{0};
  float truckYaw = 0;
  Vec3 steal{0};
  Vec3 player{0};
  /// By the bottom, the left and the right door: the spawner's front, mid and top groups.
  std::array<std::array<Vec3, 2>, 3> spawns{};
};

struct MapValuable {
  enum class Kind { Painting, Statue, Cash, Gems, Gold };

  Kind kind = Kind::Painting;
  GameController::ValuablesPrice grade = GameController::ValuablesPrice::lowMedium;
  Vec3 at{0};
  int carriers = 0;  ///< Of a statue.
  bool allDirections = false;
};

struct MapEnemy {
  enum class Kind { Guard, BigGuard, Gunner };

  Kind kind = Kind::Guard;
  Vec3 at{0};
  float yaw = 180;
  /// How far it strolls along x and z.
  std::optional<Vec2> patrol;
};

struct MapEnemyGroup {
  /// The rectangle in which a thief wakes them.
  Vec3 at{0};
  Vec2 size{0};
  std::vector<MapEnemy> members;
};

struct MapFurniture {
  std::string piece;
  Vec3 at{0};
  /// At 0 it faces the camera.
  float yaw = 0;
  /// Each piece has a colour and a size of its own, which these replace.
  std::optional<Color> color;
  std::optional<Vec2> size;
};

struct MapGuides {
  struct Barrier {
    Vec3 at{0};
    float width = 3;
    float yaw = 0;
  };

  std::array<Vec3, 3> arrows{};
  std::array<Barrier, 2> barriers{};
};

struct MapFile {
  std::string name;
  std::string description;
  Town town = Town::OldHarbour;
  MapTheme theme;
  FloorPlan plan;
  DoorCells doors;
  FixedPositions positions;
  std::vector<MapValuable> valuables;
  std::vector<MapEnemyGroup> enemies;
  std::vector<MapFurniture> furniture;
  std::optional<MapGuides> guides;
};

/// Throws a `DataError` that gives the place and the reason for anything that a heist could not rely on.
MapFile ReadMapFile(const DataNode& root, std::span<const std::string_view> furnitureNames);
MapTheme ReadMapTheme(const DataNode& node);

}  // namespace lf
