/*
 * Bakes the crew's walking surface around a painting and a statue at many random offsets, and
 * checks that the places where helpers must stand lie on it. Each round builds its own world,
 * bakes, checks and clears.
 */
#include "content/prefabs/valuables.h"

#include "actors/loot/painting.h"
#include "actors/loot/statue.h"
#include "content/prefabs/navigation_surfaces.h"
#include "engine/physics/collider.h"
#include "frame/layers.h"
#include "support/engine_test.h"

namespace lf {
namespace {

using ValuablesTest = EngineTest;

// The surface is baked on a grid, so each valuable is tried at many offsets from it.
TEST_F(ValuablesTest, HelpersCanStandExactlyWhereTheyHaveToGrab) {
  // The fixed seed repeats the same offsets in every run.
  Random random(3);
  for (int round = 0; round < 60; ++round) {
    std::vector<Vec3> grabPoints;
    NavSurface* surface = nullptr;
    Vec3 statueAt{0};
    world.Wire([&] {
      Object& floor = world.Create("Floor", {0, -0.5f, 0});
      floor.layer = layers::kFloor;
      floor.Add<BoxCollider>(Vec3(16, 1, 10));
      Object& group = world.Create("Valuables", Flat(random.InsideUnitSphere()));
      const Object& painting = AddPainting(group, {-4, 0, 0}, Grade::low, 0, false);
      grabPoints.push_back(painting.Position() + painting.Get<Painting>().companionsPos);
      // Cycles through statues for 2, 3 and 4 carriers.
      const Object& statue = AddStatue(group, {3, 0, 0}, Grade::statueLow, 2 + round % 3, 0);
      for (const Ref<Object>& slot : statue.Get<Statue>().companionPositions)
        grabPoints.push_back(slot->Position());
      statueAt = statue.Position();
      surface = &AddNavigationSurface(world, NavKind::Crew);
    });
    surface->Bake();
    for (const Vec3& point : grabPoints)
      EXPECT_TRUE(surface->NearestPoint(point, 0.001f)) << "round " << round;
    // The statue must have cut its own place out of the surface, so the grab points were tested
    // against a real obstacle.
    EXPECT_FALSE(surface->NearestPoint(statueAt, 0.3f));
    world.Clear();
  }
}

}  // namespace
}  // namespace lf
