/*
 * Sets up the scene in which a map is generated and viewed, and writes the result out as the text
 * of a map file. Generating happens when the components start, so the generator that
 * BuildGeneratorScene returns has no map yet. MapFileText may be called only after a run that
 * succeeded with its doors spawned, since it reads the grid, the doors and the spawned objects.
 */
#include "tools/generator_scene.h"

#include <fmt/format.h>

#include "content/prefabs/stage.h"
#include "platform/data_node.h"
#include "platform/input.h"
#include "tools/level_background_generator.h"

namespace lf {
namespace {

constexpr float kViewMargin = 7;

// Used twice: parsed for the textures of the scene, and pasted as it stands into the map file. It
// must remain a complete JSON object.
constexpr std::string_view kPlainTheme = R"({
    "floors": [["parquet", "#E2AE6E", "#B07C45"]],
    "wallInside": ["panels", "#FFF1D6", "#4FB3A8"],
    "wallOutside": ["bricks", "#D9694A", "#F0C9A8"],
    "wallTop": "#2F6F78",
    "trimInside": "#FFF1D6",
    "trimOutside": "#FFF1D6"
  })";

// A format string, so doubled braces come out as single ones, and each named field needs its arg
// in MapFileText. The \n is not a line break in a raw string; it reaches the file as a JSON
// escape.
constexpr std::string_view kMapFileForm = R"({{
  "name": "Seed {seed}",
  "description": "A first line,\nand a second.",
  "town": "{town}",
  "theme": {theme},
  "plan": [
    "{plan}"
  ],
  "doors": {{"left": {left}, "right": {right}, "bottom": {bottom}}},
  "positions": {{
    "truck": {truck},
    "truckYaw": {truckYaw:.0f},
    "steal": {steal},
    "player": {player},
    "bottomSpawns": {bottomSpawns},
    "midSpawns": {midSpawns},
    "topSpawns": {topSpawns}
  }},
  "valuables": [],
  "enemies": [],
  "furniture": []
}}
)";

/// Frames the building once it stands.
class BuildingView : public Component {
 public:
  Ref<LevelGenerator> generator;

 private:
  // Reads the failure and the grid that LevelGenerator leaves behind, so it has to start after the
  // generator. A failed run gets no camera.
  void OnStart() override {
    if (!generator->failure.empty()) return;
    const auto [low, high] = generator->grid.Extent();
    const Vec2 screen = input().ScreenSize();
    AddOverviewCamera(world(), Vec2(low) - kViewMargin, Vec2(high) + kViewMargin, screen.x / screen.y);
  }
};

std::vector<std::string> PlanRows(const FloorPlan& plan) {
  const auto [low, high] = plan.Extent();
  std::vector<std::string> rows;
  // The highest row comes first, so the text looks like the map seen from above. Both ends count:
  // an extent from (3, 4) to (5, 6) gives three rows of three symbols, starting with row 6.
  for (int y = high.y; y >= low.y; --y) {
    std::string& row = rows.emplace_back();
    for (int x = low.x; x <= high.x; ++x) {
      const GridItem cell = plan.At(x, y);
      const char solid = cell.IsWall() ? kWallSymbol : kDoorPostSymbol;
      row += cell.IsFloor() ? kFloorSymbols.front() : (cell.IsWallish() ? solid : kOutsideSymbol);
    }
  }
  return rows;
}

}  // namespace

LevelGenerator& BuildGeneratorScene(World& world, const GeneratorSettings& settings) {
  AddNightLighting(world);
  // Markers for the author of how far the two surfaces reach.
  world.Create("Navmesh");
  // SpawnBackground finds both of these by name to scale and place them, so the names must match
  // there.
  world.Create("NavmeshCompanion");

  // The two generators look each other up on their own object, so they must share this one.
  Object& tool = world.Create("Level Generator");
  auto& generator = tool.Add<LevelGenerator>(settings);
  tool.Add<LevelBackgroundGenerator>();
  tool.Add<BuildingView>().generator = generator;
  ChooseTextures(AddLevelMaterials(tool, generator.materials),
                 ReadMapTheme(DataNode::Parse(kPlainTheme, "the plain theme")));
  return generator;
}

std::string MapFileText(const LevelGenerator& generator) {
  // A file's plan starts in column 1 and row 1, wherever the building stood on the grid.
  const Vec2 origin = generator.grid.Extent().low - 1;
  // With the lowest cell at (4, 6) the origin is (3, 5), and a point at (10, 8) is written as [7,
  // 3].
  const auto point = [&](Vec2 at) {
    return fmt::format("[{:.0f}, {:.0f}]", at.x - origin.x, at.y - origin.y);
  };
  const auto placeOf = [&](const Object& object) {
    return point({object.Position().x, object.Position().z});
  };
  // The fixed positions are told apart by child index alone: truck, steal, player, then the
  // bottom, middle and top spawns with two points each. Reordering those children would mix up the
  // file.
  const Object& fixed = generator.holder->Child(0);
  const auto group = [&](int child) {
    return fmt::format("[{}, {}]", placeOf(fixed.Child(child).Child(0)),
                       placeOf(fixed.Child(child).Child(1)));
  };
  const DoorCells doors = generator.backgroundGenerator->Doors();

  using fmt::arg;
  return fmt::format(
      kMapFileForm, arg("seed", generator.seed), arg("town", kTownNames.front()), arg("theme", kPlainTheme),
      arg("plan", fmt::to_string(fmt::join(PlanRows(generator.grid), "\",\n    \""))),
      arg("left", point(doors.left)), arg("right", point(doors.right)), arg("bottom", point(doors.bottom)),
      arg("truck", placeOf(fixed.Child(0))), arg("truckYaw", ToEuler(fixed.Child(0).Rotation()).y),
      arg("steal", placeOf(fixed.Child(1))), arg("player", placeOf(fixed.Child(2))),
      arg("bottomSpawns", group(3)), arg("midSpawns", group(4)), arg("topSpawns", group(5)));
}

}  // namespace lf
