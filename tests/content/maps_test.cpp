#include <fmt/core.h>

#include <set>

#include "actors/enemies/enemy_movement.h"
#include "actors/loot/painting.h"
#include "actors/loot/statue.h"
#include "content/prefabs/navigation_surfaces.h"
#include "content/prefabs/truck.h"
#include "content/scenes/map_scene.h"
#include "engine/render/mesh_renderer.h"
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

// The floor as it is drawn: open wherever no wall and no piece of furniture (its drawing, not its
// collider) stands over it. Every stretch of it that looks wide enough for a thief must be one that the
// thieves can reach; a gap or a corner that only looks open misleads the player.
TEST_P(ShippedMap, WhatLooksOpenCanBeWalked) {
  SCOPED_TRACE(map.name);
  constexpr float kStride = 0.25f;
  // A gap this wide looks like one that a person passes, whatever the body in it measures.
  constexpr float kLooksPassable = 0.7f;
  // How far from the drawing the player's middle may stay and still count as standing in it.
  constexpr float kStandsIn = 0.75f;
  constexpr float kSideDoorReach = 2.5f;
  // Samples in less room than a body takes: a nook that nobody takes for a way.
  constexpr int kSmallestStretch = 10;

  // The camera looks down at this angle, up the map: a piece hides the floor just beyond it too.
  const float depthPerHeight = 1 / std::tan(glm::radians(55.0f));
  std::vector<const MeshRenderer*> drawn;
  for (const Object* holder : {level->FindDescendant("Furniture"), &level->Child(1)}) {
    for (const MeshRenderer* renderer : holder->FindAllBelow<MeshRenderer>()) {
      const Bounds& bounds = renderer->mesh->Data().bounds;
      // Flat pieces, rugs, lie under the feet.
      if ((bounds.high.y - bounds.low.y) * renderer->object().Scale().y > 0.15f) drawn.push_back(renderer);
    }
  }
  const auto covered = [&](Vec3 point) {
    const Cell cell{static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.z))};
    if (!map.plan.At(cell).IsFloor()) return true;
    // The side doors are fenced off for the guards, and look it.
    for (const Cell& door : {map.doors.left, map.doors.right}) {
      if (HorizontalDistance(point, Vec3(door.x, 0, door.y)) < kSideDoorReach) return true;
    }
    return std::ranges::any_of(drawn, [&](const MeshRenderer* piece) {
      const Bounds& box = piece->mesh->Data().bounds;
      const float top = piece->object().ToWorld({0, box.high.y, 0}).y;
      for (float height = 0; height <= top; height += kStride) {
        const Vec3 local = piece->object().ToLocal(point + Vec3(0, height, -height * depthPerHeight));
        if (glm::all(glm::greaterThanEqual(local, box.low)) && glm::all(glm::lessThanEqual(local, box.high)))
          return true;
      }
      return false;
    });
  };

  const CellBounds extent = map.plan.Extent();
  const int columns = static_cast<int>((extent.high.x - extent.low.x + 1) / kStride);
  const int rows = static_cast<int>((extent.high.y - extent.low.y + 1) / kStride);
  const auto at = [&](int i, int j) {
    return Vec3(extent.low.x - 0.5f + (i + 0.5f) * kStride, 0, extent.low.y - 0.5f + (j + 0.5f) * kStride);
  };
  std::vector<char> open(static_cast<size_t>(columns * rows));
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) open[static_cast<size_t>(j * columns + i)] = !covered(at(i, j));
  const auto isOpen = [&](int i, int j) {
    return i >= 0 && j >= 0 && i < columns && j < rows && open[static_cast<size_t>(j * columns + i)];
  };
  // Half the width of the open floor around each sample, along x or along z, whichever is less.
  const auto halfWidth = [&](int i, int j) {
    const auto run = [&](int di, int dj) {
      int n = 0;
      while (isOpen(i + di * (n + 1), j + dj * (n + 1))) ++n;
      return n;
    };
    return (std::min(run(1, 0) + run(-1, 0), run(0, 1) + run(0, -1)) + 1) * kStride / 2;
  };

  // Samples that look open and wide, and where nobody can stand; then the stretches that they make.
  std::vector<char> astray(open.size());
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      if (!isOpen(i, j) || halfWidth(i, j) * 2 < kLooksPassable) continue;
      const auto standing = crew->NearestPoint(at(i, j), kStandsIn);
      astray[static_cast<size_t>(j * columns + i)] = !standing || !Leads(*crew, start, *standing);
    }
  }
  std::vector<std::string> misleading;
  for (size_t first = 0; first < astray.size(); ++first) {
    if (!astray[first]) continue;
    Vec3 low{kInfinity}, high{-kInfinity};
    int samples = 0;
    std::vector<size_t> todo{first};
    astray[first] = 0;
    while (!todo.empty()) {
      const size_t k = todo.back();
      todo.pop_back();
      const int i = static_cast<int>(k) % columns, j = static_cast<int>(k) / columns;
      low = glm::min(low, at(i, j));
      high = glm::max(high, at(i, j));
      ++samples;
      for (const auto& [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int ni = i + di, nj = j + dj;
        if (ni < 0 || nj < 0 || ni >= columns || nj >= rows) continue;
        const auto n = static_cast<size_t>(nj * columns + ni);
        if (astray[n]) {
          astray[n] = 0;
          todo.push_back(n);
        }
      }
    }
    if (samples < kSmallestStretch) continue;
    misleading.push_back(fmt::format("{} samples from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", samples, low.x,
                                     low.z, high.x, high.z));
  }
  EXPECT_THAT(misleading, testing::IsEmpty());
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
