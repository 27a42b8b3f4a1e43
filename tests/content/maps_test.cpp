#include <fmt/core.h>

#include <set>

#include "actors/enemies/enemy_movement.h"
#include "actors/loot/painting.h"
#include "actors/loot/statue.h"
#include "content/prefabs/navigation_surfaces.h"
#include "content/prefabs/truck.h"
#include "content/scenes/map_scene.h"
#include "frame/scene_id.h"
#include "frame/tags.h"
#include "support/engine_test.h"

namespace lf {
namespace {

constexpr float kOnTheSurface = 0.01f;
constexpr Vec3 kExportZoneHalf{2.4f, 0, 1.9f};

/// A shipped map with the truck in its place and the surfaces baked. No rule is started.
class ShippedMap : public EngineTest, public testing::WithParamInterface<int> {
 protected:
  ShippedMap() {
    world.Wire([&] {
      level = BuildMap(world, map);
      exportPos = AddTruck(world, map.positions.truck, map.positions.truckYaw).exportPos.Position();
      general = AddNavigationSurface(world, NavKind::General);
      crew = AddNavigationSurface(world, NavKind::Crew);
    });
    general->Bake();
    crew->Bake();
  }

  static bool Leads(const NavSurface& surface, Vec3 from, Vec3 to, float within = kOnTheSurface) {
    const NavSurface::Path path = surface.FindPath(from, to);
    return path.complete && HorizontalDistance(path.corners.back(), to) <= within;
  }

  const MapFile map = LoadMap(Maps().at(static_cast<size_t>(GetParam())).file);
  const Vec3 start = map.positions.player;
  Ref<Object> level;
  Ref<NavSurface> general;
  Ref<NavSurface> crew;
  Vec3 exportPos;
};

TEST_P(ShippedMap, EverythingCanBeFetchedAndEveryEnemyCanCome) {
  SCOPED_TRACE(map.name);
  const auto place = [](Vec3 at) { return fmt::format("({}, {})", at.x, at.z); };
  EXPECT_TRUE(Leads(*crew, start, start));
  EXPECT_TRUE(Leads(*crew, map.positions.steal, exportPos));
  for (const Vec3& corner : {Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, -1)}) {
    EXPECT_TRUE(Leads(*crew, start, map.positions.steal + corner * kExportZoneHalf, 0.7f))
        << "the export zone";
  }

  for (Object* valuable : level->Child(1).Children()) {
    const Vec3 at = valuable->Position();
    SCOPED_TRACE(valuable->name + " at " + place(at));
    if (const auto* painting = valuable->Find<Painting>()) {
      EXPECT_LT(painting->companionsPos.z, 0);
      EXPECT_TRUE(Leads(*crew, start, at + painting->companionsPos));
    } else if (const auto* statue = valuable->Find<Statue>()) {
      for (const Ref<Object>& slot : statue->companionPositions)
        EXPECT_TRUE(Leads(*crew, start, slot->Position()));
    } else {
      EXPECT_TRUE(Leads(*crew, start, at));
    }
  }

  for (int group = 3; group < 6; ++group) {
    for (const Object* point : level->Child(0).Child(group).Children()) {
      EXPECT_TRUE(Leads(*general, start, point->Position()))
          << "the spawn point at " << place(point->Position());
    }
  }
  for (const EnemyMovement* enemy : world.GetByTag(tags::kLevelEnemies).FindAllBelow<EnemyMovement>()) {
    const Vec3 at = enemy->object().Position();
    EXPECT_TRUE(Leads(*general, start, at, 0.3f)) << "the enemy at " << place(at);
  }

  // A statue needs more than a path: room for itself and its carriers all the way.
  for (Statue* statue : level->Child(1).FindAllBelow<Statue>()) statue->movement->obstacle->SetEnabled(false);
  crew->agentRadius = 1;
  crew->Bake();
  for (const Statue* statue : level->Child(1).FindAllBelow<Statue>()) {
    const Vec3 at = statue->object().Position();
    EXPECT_TRUE(Leads(*crew, at, exportPos, 1)) << "the statue at " << place(at);
  }
}

INSTANTIATE_TEST_SUITE_P(All, ShippedMap, testing::Range(0, kMapCount));

TEST(Maps, EachIsAPlaceOfItsOwnThatPaysASingleHelper) {
  std::set<std::string> names;
  for (const MapInfo& info : Maps()) {
    SCOPED_TRACE(info.name);
    EXPECT_TRUE(names.insert(info.name).second);
    EXPECT_EQ(std::ranges::count(info.description, '\n'), 1);
    EXPECT_THAT(LoadMap(info.file).valuables,
                testing::Contains(testing::Field(&MapValuable::kind, MapValuable::Kind::Painting)));
  }
}

}  // namespace
}  // namespace lf
