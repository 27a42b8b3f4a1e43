/*
 * Tests the level generator in two ways: whole, through a scene loaded for given settings, and
 * step by step, on an empty grid with rooms at known places. Whole buildings are judged by a walk
 * from the bottom door that knows nothing of how they were made, and a map read back from its file
 * goes through the same walk. In the step by step tests the expected cells follow from the rooms'
 * numbers.
 */
#include <nlohmann/json.hpp>

#include "content/prefabs/furniture.h"
#include "engine/render/mesh_renderer.h"
#include "heist/wall.h"
#include "platform/data_node.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"
#include "tools/generator_scene.h"
#include "tools/level_background_generator.h"

namespace lf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// What is wrong with a building: a floor cell that cannot be reached from the bottom door, or a
/// way out other than through the three doors.
std::string FlawOf(const FloorPlan& plan, const DoorCells& doors) {
  // Floors that the walk reaches are emptied in this copy, so none is walked twice, and what is
  // still floor at the end was never reached.
  FloorPlan left = plan;
  int waysOut = 0;
  for (std::vector<Cell> open{doors.bottom}; !open.empty();) {
    const Cell cell = open.back();
    open.pop_back();
    // The type comes from the plan and not from the copy, so a floor already emptied is not taken
    // for the outside. Outside cells are not marked: one that is stepped on from two floors counts
    // twice.
    waysOut += plan.At(cell).type == GridType::none;
    if (!left.At(cell).IsFloor()) continue;
    left.Set(cell.x, cell.y, {});
    for (const Cell& step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) open.push_back(cell + step);
  }
  for (int i = 0; i < plan.Width() * plan.Height(); ++i) {
    if (left.At(i % plan.Width(), i / plan.Width()).IsFloor()) return "a floor is cut off";
  }
  // Fewer than 9 is a flaw as much as more is: a blocked door shows here just as a gap in a wall
  // does.
  return waysOut == 9 ? "" : fmt::format("{} cells lead outside", waysOut);
}

class LevelGeneratorTest : public EngineTest {
 protected:
  LevelGenerator& Generate(const GeneratorSettings& settings) {
    // The scene can be loaded again after this call has returned, so the builder holds its own
    // copy of the settings.
    engine.scenes.Register(0, [settings](World& scene) { BuildGeneratorScene(scene, settings); });
    engine.scenes.Load(0);
    engine.scenes.LoadPending();
    return *world.Find<LevelGenerator>();
  }

  /// A generator with an empty grid, whose steps the test takes itself.
  LevelGenerator& ByHand() {
    LevelGenerator& generator = BuildGeneratorScene(world, {});
    generator.backgroundGenerator = generator.object().Get<LevelBackgroundGenerator>();
    generator.GenerateGrid();
    return generator;
  }

  // The corner lies half the size below and left of the centre, with the half rounded down: a
  // width of 7 about 20 starts at 17.
  static void PlaceRoom(LevelGenerator& generator, Cell centre, Cell size) {
    generator.rooms.emplace_back(centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y);
    generator.PlaceRoomsOnGrid(static_cast<int>(generator.rooms.size()) - 1);
  }
};

TEST_F(LevelGeneratorTest, EverySeedGivesAClosedConnectedBuildingWithThreeDoorsOrSaysWhyNot) {
  const GeneratorSettings cramped{
      .size = {16, 20}, .roomCount = 6, .maxRoomSize = {6, 6}, .minRoomSize = {3, 3}};
  // The settings are a copy, so that the loop can change the seed. The last number is the fewest
  // buildings that must come out, since a generator that refused every seed would otherwise pass.
  for (auto [settings, seeds, fewestBuilt] :
       {std::tuple(GeneratorSettings{}, 1000, 800), {cramped, 500, 50}}) {
    int built = 0;
    for (settings.seed = 1; settings.seed <= seeds; ++settings.seed) {
      const LevelGenerator& generator = Generate(settings);
      if (!generator.failure.empty()) {
        ASSERT_THAT(generator.failure, StartsWith(fmt::format("seed {}: ", settings.seed)));
        continue;
      }
      ++built;
      ASSERT_EQ(FlawOf(generator.grid, generator.backgroundGenerator->Doors()), "")
          << "seed " << settings.seed;
    }
    EXPECT_GE(built, fewestBuilt);
  }
}

TEST_F(LevelGeneratorTest, ALoggedSeedGivesTheSameFileWhichLoadsOnceItHasAValuable) {
  const LogRecorder log;
  const std::string text = MapFileText(Generate({}));
  const int seed = std::stoi(log.lines.at(0));
  EXPECT_THAT(log.lines.at(1), StartsWith("Sob: "));
  EXPECT_EQ(MapFileText(Generate({.seed = seed})), text);

  auto json = nlohmann::json::parse(text);
  json["valuables"] = {{{"kind", "cash"}, {"grade", "smallLoot"}, {"at", json["positions"]["steal"]}}};
  const MapFile map = ReadMapFile(DataNode::Parse(json.dump(), "new.json"), FurnitureNames());
  EXPECT_EQ(FlawOf(map.plan, map.doors), "");
  // One cell below and left of the lowest cells in use. The grid's y is the world's z.
  const Cell corner = world.Find<LevelGenerator>()->grid.Extent().low - 1;
  EXPECT_EQ(world.GetByName("Background").Position(), Vec3(corner.x, 0, corner.y));

  const int loads = engine.scenes.LoadCount();
  input.PressKey(Key::Space);
  Step(2);
  EXPECT_EQ(engine.scenes.LoadCount(), loads + 1);
}

TEST_F(LevelGeneratorTest, ImpossibleSettingsAreRefusedWithWhatToChange) {
  // Each case changes the default settings in one place, except the last: 100 rooms is still
  // within 1 to 100, so there the number and the size are refused together.
  const std::pair<GeneratorSettings, const char*> cases[] = {
      {{.size = {30.5f, 50}}, "whole numbers"},
      {{.size = {30, 5000}}, "whole numbers"},
      {{.roomCount = 0}, "1 to 100 rooms"},
      {{.minRoomSize = {2, 9}}, "smallest room"},
      {{.maxRoomSize = {40, 16}}, "largest room"},
      {{.roomCount = 100, .maxRoomSize = {28, 28}}, "fewer or smaller rooms"},
  };
  for (const auto& [settings, advice] : cases) {
    EXPECT_THAT(Generate(settings).failure, HasSubstr(advice));
    EXPECT_EQ(world.FindByName("Level"), nullptr);
  }
}

TEST_F(LevelGeneratorTest, RoomsLieBelowAndLeftOfTheirCentreAndHallsTakeTheLongerLegFirst) {
  LevelGenerator& generator = ByHand();
  PlaceRoom(generator, {20, 30}, {7, 8});
  PlaceRoom(generator, {14, 30}, {4, 4});
  PlaceRoom(generator, {24, 34}, {4, 4});
  PlaceRoom(generator, {4, 60}, {8, 30});
  const auto& rooms = generator.rooms;
  // Half the size comes off twice, in PlaceRoom and again on the grid: x is 20 - 3 - 3 = 14, and y
  // is 30 - 4 - 4 = 22. The odd width of 7 gives only the 6 columns from 14 to 19.
  EXPECT_EQ(rooms[0].positions.front(), Cell(14, 22));
  EXPECT_EQ(rooms[0].positions.back(), Cell(19, 29));
  // Room 1 ends at column 13, right beside room 0's column 14. Room 2 starts at (20, 30), diagonal
  // to room 0's last cell (19, 29).
  EXPECT_THAT(rooms[0].roomIndexes, ElementsAre(1)) << "side by side is touching, corner to corner is not";
  // By the same sums this room would run from x -4 and up to y 59, so both limits come from
  // clipping to the grid.
  EXPECT_EQ(rooms[3].positions.front().x, 2);
  EXPECT_EQ(rooms[3].positions.back().y, 46);

  // Empties the grid, so that the floor found below is not that of the rooms.
  generator.GenerateGrid();
  generator.GenerateHall(10, 5, 14, 20);
  // The hall goes 15 up and 4 across, so it climbs at x 10 first and turns at y 20. Cell (9, 12)
  // is one beside that leg, so the hall is wider than one cell.
  EXPECT_TRUE(generator.grid.At(9, 12).IsFloor() && generator.grid.At(15, 21).IsFloor());
  EXPECT_FALSE(generator.grid.At(12, 12).IsFloor());
  generator.line(20, 30, 26, 42);
  EXPECT_TRUE(generator.grid.At(23, 36).IsFloor() && generator.grid.At(27, 43).IsFloor());
  EXPECT_FALSE(generator.grid.At(20, 40).IsFloor());
}

TEST_F(LevelGeneratorTest, ARoomGetsDressedWallsDoorsAndFixedPositions) {
  LevelGenerator& generator = ByHand();
  // The floor fills x 4 to 25 and y 4 to 39, so the walls stand at x 3 and 26 and at y 3 and 40.
  PlaceRoom(generator, {26, 40}, {22, 36});
  generator.GenerateWalls();
  EXPECT_EQ(generator.grid.At(3, 3).type, GridType::corner);
  generator.GenerateDoors();
  generator.SpawnObjects();
  LevelBackgroundGenerator& background = *generator.backgroundGenerator;
  EXPECT_EQ(background.CalculateBounds(generator.size), Vec4(3, 26, 3, 40));
  background.SpawnBackground(generator.size);

  const DoorCells doors = background.Doors();
  EXPECT_EQ(doors.left, Cell(3, 17));
  EXPECT_EQ(doors.right, Cell(26, 33));
  EXPECT_EQ(world.GetByName("Truck Position").Position(), Vec3(doors.bottom.x - 3, 0, 0));
  EXPECT_EQ(world.GetByName("Background").Position(), Vec3(2, 0, 2));
  EXPECT_EQ(world.GetByName("Navmesh").LocalScale(), Vec3(46, 1, 60));
  // GetByName throws for a missing object, so each missing piece is reported by its name.
  for (const char* side : {"PlocnikBot", "PlocnikRight", "PlocnikLeft"})
    for (const char* piece : {"_0", "_1", "_2", "_Door_0", "_Door_1"})
      EXPECT_NO_THROW(world.GetByName(std::string(side) + piece)) << side << piece;
  EXPECT_EQ(world.GetByName("PlocnikBot_0").LocalScale(), Vec3(doors.bottom.x - 2.5f - 3, 1, 1));
  for (const char* piece : {"PlocnikTop_0", "Cross 1", "Cross 2", "Cross 3"})
    EXPECT_NO_THROW(world.GetByName(piece));

  const auto walls = world.FindAll<Wall>();
  const Wall& top =
      **std::ranges::find(walls, Vec3(10, 0, 40), [](Wall* w) { return w->object().Position(); });
  EXPECT_TRUE(top.back && !top.forward);
  ASSERT_EQ(top.object().ChildCount(), 2);
  EXPECT_EQ(top.object().Child(0).Get<MeshRenderer>().SharedMaterial(), generator.materials.outsideDetail);
  EXPECT_EQ(top.object().Child(1).Get<MeshRenderer>().SharedMaterial(), generator.materials.insideDetail);
  // The room lies below z 40, so the inner face of this wall looks towards negative z. The margin
  // allows for rounding in the rotation.
  EXPECT_LT(top.object().Child(1).Forward().z, -0.99f);
}

}  // namespace
}  // namespace lf
