/*
 * Tests walking on baked navigation ground, and the store that keeps bakes on disk. NavigationTest
 * builds two rooms out of box colliders, and the surface bakes its ground from them when the world
 * first steps, so a test can still add obstacles or set the bake folder before that. Agents then
 * get destinations and are run for a while, or FindPath is asked directly. The later tests damage
 * the kept files and use Reused to tell a bake read from disk from one made afresh.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/math/color.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "platform/bake_store.h"
#include "platform/user_folder.h"
#include "support/engine_test.h"

namespace lf {
namespace {

// Copies the bytes because the offset need not suit an int's alignment. The caller sees to it that
// the whole int lies within the buffer.
void PutInt(std::vector<unsigned char>& bytes, size_t at, int value) {
  std::memcpy(bytes.data() + at, &value, sizeof(value));
}

constexpr int kCrewBarrierLayer = 5;

// What may go into a bake's key: only types whose every byte is value, so that the same values always
// give the same key.
struct Padded {
  char letter;
  int number;
};
static_assert(kAllValue<float> && kAllValue<int> && kAllValue<Vec3> && kAllValue<glm::ivec2> &&
              kAllValue<Color>);
// A vector of such a type is refused too, so the check has to look through to the element.
static_assert(!kAllValue<Padded> && !kAllValue<glm::vec<3, Padded>>);

/// Two rooms, with a doorway two units wide in the wall at z = 0 and a large table at (-6, -6).
class NavigationTest : public EngineTest {
 protected:
  NavigationTest() {
    // The floor's top is y = 0. The two walls run from x = -10 to -1 and from 1 to 10, which
    // leaves the doorway between -1 and 1.
    Box({0, -0.5f, 0}, {20, 1, 20});
    Box({-5.5f, 1, 0}, {9, 2, 0.1f});
    Box({5.5f, 1, 0}, {9, 2, 0.1f});
    Box({-6, 0.5f, -6}, {4, 1, 4});
    // A box on the barrier layer does not exist for this surface, though another surface may still
    // bake it in.
    surface.layers = ~MaskOf(kCrewBarrierLayer);
    surface.bakeOnStart = true;
  }

  Object& Box(Vec3 position, Vec3 size) {
    Object& box = world.Create("Box", position);
    box.Add<BoxCollider>(size);
    return box;
  }

  NavAgent& Agent(Vec3 position) {
    NavAgent& agent = world.Create("Agent", position).Add<NavAgent>();
    agent.speed = 6;
    return agent;
  }

  NavSurface& surface = world.Create("Surface").Add<NavSurface>();
};

TEST_F(NavigationTest, TwoCrowdsCrossInADoorwayAndEveryAgentArrivesExactly) {
  Random random(7);
  std::vector<NavAgent*> agents;
  agents.reserve(40);
  // Twenty agents start on one and the same spot on each side, so they also have to get clear of
  // each other.
  for (int i = 0; i < 40; ++i) agents.push_back(&Agent({3, 0, i % 2 ? 5 : -5}));

  for (int walk = 0; walk < 6; ++walk) {
    for (size_t i = 0; i < agents.size(); ++i) {
      const float x = random.Range(-2, 8);
      // The sign flips with each walk, so every agent has to go through the doorway each time:
      // agent 0 starts at z = -5, is sent to positive z, then back. An x of -2 or more keeps the
      // targets clear of the table, which ends at x = -4.
      agents[i]->SetDestination({x, 1, random.Range(1, 8) * ((i + walk) % 2 ? -1.0f : 1.0f)});
    }
    // Six seconds at speed 6 cover 36 units, while the longest way through the doorway is about
    // 22; the rest is slack for the crush.
    Run(6);
    for (const NavAgent* agent : agents) {
      ASSERT_LT(Distance(agent->object().Position(), *agent->Destination()), 0.001f) << "walk " << walk;
      ASSERT_LT(glm::length(agent->Velocity()), 0.01f);
    }
  }
}

TEST_F(NavigationTest, AgentsPassEachOtherAndChasersSpreadOut) {
  NavAgent& east = Agent({-7, 0, 5});
  NavAgent& west = Agent({7, 0, 5});
  east.SetDestination({7, 0, 5});
  west.SetDestination({-7, 0, 5});
  float nearest = kInfinity;
  for (int frame = 0; frame < 180; ++frame, Step()) {
    // Taken every frame, since the agents meet head-on on one line and are close only for a
    // moment.
    nearest = std::min(nearest, Distance(east.object().Position(), west.object().Position()));
  }
  EXPECT_GT(nearest, 0.5f);

  for (NavAgent* chaser : {&east, &west}) {
    // Both chase the same point. Stopping within 0.2 of it could put them at most 0.4 apart, so
    // the 0.5 asked for below shows that they keep each other at a distance.
    chaser->stoppingDistance = 0.2f;
    chaser->SetDestination({4, 0, -5});
  }
  Run(5);
  EXPECT_GT(Distance(east.object().Position(), west.object().Position()), 0.5f);
}

TEST_F(NavigationTest, AnAgentSnapsToTheFloorStopsAndResumes) {
  // This is above the table, whose edge is at x = -4. The agent has to come down on the nearest
  // ground beside it, at -3.5, with its own position one unit above the floor.
  NavAgent& agent = Agent({-4.5f, 7, -6});
  Step();
  EXPECT_LT(Distance(agent.object().Position(), {-3.5f, 1, -6}), 0.01f);

  agent.SetDestination({8, 0, -6});
  Run(0.5f);
  EXPECT_NEAR(agent.Velocity().x, 6, 0.01f);
  // Half a second at speed 6 has taken it from -3.5 to about -0.5. It keeps its destination while
  // stopped, and walks on later without being given it again.
  agent.stopped = true;
  Run(3);
  EXPECT_LT(agent.object().Position().x, 0);
  agent.stopped = false;
  Run(3);
  EXPECT_NEAR(agent.object().Position().x, 8, 0.001f);

  agent.SetEnabled(false);
  agent.object().SetPosition({5, 4, 0.2f});
  Step();
  // A disabled agent leaves its object alone, even in mid-air.
  EXPECT_EQ(agent.object().Position().y, 4);
  agent.SetEnabled(true);
  Run(1);
  // Once enabled again it is put on the nearest ground on its side of the wall, and it stays
  // there: the destination from before is not taken up again.
  EXPECT_LT(Distance(agent.object().Position(), {5, 1, 0.75f}), 0.01f);
}

TEST_F(NavigationTest, AnObstacleOrABarrierClosesTheDoorwayOnlyWhereAndWhileItCounts) {
  NavObstacle& statue = world.Create("Statue").Add<NavObstacle>();
  statue.radius = 1;
  // The statue closes the doorway to everyone, but this box only to the crew, because the other
  // surface leaves its layer out.
  Box({0, 1, 0}, {2, 2, 1}).layer = kCrewBarrierLayer;
  NavSurface& crew = world.Create("Crew surface").Add<NavSurface>();
  crew.kind = NavKind::Crew;
  crew.bakeOnStart = true;
  const Vec3 from{6, 1, -5};
  const Vec3 to{6, 1, 5};
  NavAgent& guard = Agent(from);
  NavAgent& helper = Agent(from);
  helper.kind = NavKind::Crew;
  guard.SetDestination(to);
  helper.SetDestination(to);
  Run(4);
  EXPECT_FALSE(surface.FindPath(from, to).complete);
  EXPECT_LT(guard.object().Position().z, 0);

  // The guard now walks on to the destination it already had, while the barrier still holds the
  // helper back.
  statue.SetEnabled(false);
  Run(4);
  EXPECT_LT(Distance(guard.object().Position(), to), 0.001f);
  EXPECT_LT(helper.object().Position().z, 0);
  const NavSurface::Path path = surface.FindPath(from, to);
  EXPECT_TRUE(path.complete);
  ASSERT_GE(path.corners.size(), 3u);
  // Corners lie on the floor, one unit below the positions of the agents.
  EXPECT_LT(Distance(path.corners.back(), Flat(to)), 0.001f);
}

TEST_F(NavigationTest, AKeptBakeIsTakenOnlyForTheSameGroundAndADamagedOneIsBakedAgain) {
  const TemporaryFolder kept;
  engine.navigation.bakeFolder = kept.Path();
  // Has to be set before the first step, which makes the bake and keeps it.
  Step();
  EXPECT_FALSE(surface.Reused());
  const auto files = [&] {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(kept.Path())) found.push_back(entry.path());
    return found;
  };
  ASSERT_EQ(files().size(), 1u);
  const std::filesystem::path file = files()[0];
  // Leads through the doorway and round behind the table, so a wrongly restored bake would show in
  // the corners.
  const auto way = [&] { return surface.FindPath({-5, 1, 5}, {-6, 1, -9}).corners; };
  const std::vector<Vec3> baked = way();
  ASSERT_GE(baked.size(), 3u);

  surface.Bake();
  EXPECT_TRUE(surface.Reused());
  EXPECT_EQ(way(), baked);

  const auto size = static_cast<std::streamoff>(std::filesystem::file_size(file));
  const std::pair<std::string_view, std::function<void(std::fstream&)>> damages[] = {
      {"cut short", [&](std::fstream&) { std::filesystem::resize_file(file, size / 2); }},
      {"emptied", [&](std::fstream&) { std::filesystem::resize_file(file, 0); }},
      {"a byte changed", [&](std::fstream& text) { text.seekp(size / 2).put('\x5A'); }},
      {"its key changed", [&](std::fstream& text) { text.seekp(8).put('\x5A'); }},
  };
  for (const auto& [damage, apply] : damages) {
    {
      std::fstream text(file, std::ios::binary | std::ios::in | std::ios::out);
      apply(text);
    }
    surface.Bake();
    EXPECT_FALSE(surface.Reused()) << damage;
    EXPECT_EQ(way(), baked) << damage;
    // The fresh bake must also have replaced the damaged file, or this one could not be reused.
    surface.Bake();
    EXPECT_TRUE(surface.Reused()) << damage << ": it is kept again";
  }

  // A new table in the second room stands in the straight way.
  Box({-2, 0.5f, -3}, {3, 1, 1});
  Step();
  surface.Bake();
  EXPECT_FALSE(surface.Reused());
  // Different ground has a different key, so its bake is kept beside the old one instead of over
  // it.
  EXPECT_EQ(files().size(), 2u);
  EXPECT_NE(way(), baked);
}

TEST_F(NavigationTest, AKeptBakeWhoseCountsLieIsBakedAgainAndNotTrusted) {
  const TemporaryFolder kept;
  engine.navigation.bakeFolder = kept.Path();
  Step();
  const std::filesystem::path file = std::filesystem::directory_iterator(kept.Path())->path();
  // The key is the hexadecimal number after the dash: navigation-000000000000002a.bake would give
  // 42.
  const uint64_t key =
      std::stoull(file.stem().string().substr(file.stem().string().find('-') + 1), nullptr, 16);
  const BakeStore store(kept.Path(), "navigation");
  const std::vector<unsigned char> good = *store.Find(key);
  const auto way = surface.FindPath({-5, 1, 5}, {-6, 1, -9}).corners;

  // Written as the store writes, so that only the bytes themselves can tell.
  // Where the mesh's header keeps its counts of polygons, corners and search-tree nodes.
  constexpr size_t kPolygons = 24;
  constexpr size_t kCorners = 28;
  constexpr size_t kNodes = 48;
  const std::pair<const char*, std::function<void(std::vector<unsigned char>&)>> lies[] = {
      {"a million polygons", [&](auto& bytes) { PutInt(bytes, kPolygons, 1'000'000); }},
      {"a million corners", [&](auto& bytes) { PutInt(bytes, kCorners, 1'000'000); }},
      {"fewer corners than are used", [&](auto& bytes) { PutInt(bytes, kCorners, 1); }},
      {"a negative count", [&](auto& bytes) { PutInt(bytes, kNodes, -5); }},
  };
  for (const auto& [lie, apply] : lies) {
    // Starting from the good bytes each time leaves just one count wrong in each case.
    std::vector<unsigned char> bytes = good;
    apply(bytes);
    store.Keep(key, bytes);
    surface.Bake();
    EXPECT_FALSE(surface.Reused()) << lie;
    EXPECT_EQ(surface.FindPath({-5, 1, 5}, {-6, 1, -9}).corners, way) << lie;
  }
}

TEST(BakeStore, ThrowsOutWhatAKilledCopyLeftAndTheBakesUsedLongestAgo) {
  const TemporaryFolder kept;
  const BakeStore store(kept.Path(), "ground");
  const std::vector<unsigned char> body(1000, 7);
  for (const uint64_t key : {1, 2, 3}) store.Keep(key, body);
  // A bake used since it was written outlasts those only written.
  ASSERT_TRUE(store.Find(1));
  // A copy still being written bears the number of the process that writes it. No running process
  // has the first number below, which is beyond what Linux hands out, so that copy is a leftover;
  // the second is this test's own and must stay.
  const auto side = [&](const std::string& pid) { return kept.Path() / ("ground-1.bake." + pid); };
  std::ofstream(side("999999999")) << "half";
  std::ofstream(side(std::to_string(getpid()))) << "being written";
  // Simply opening a pipe to read waits until someone writes to it, so a careless Find would hang
  // here.
  ASSERT_EQ(mkfifo((kept.Path() / "ground-0000000000000004.bake").c_str(), 0644), 0);
  EXPECT_FALSE(store.Find(4)) << "a pipe in a bake's place is passed by";

  // Three bakes of 1000 bytes each do not fit into 2500, but two do, so one has to go.
  BakeStore::Tidy(kept.Path(), 2500);
  EXPECT_FALSE(std::filesystem::exists(side("999999999")));
  EXPECT_TRUE(std::filesystem::exists(side(std::to_string(getpid()))));
  EXPECT_TRUE(store.Find(1));
  // Bakes 2 and 3 were written almost at the same moment, so the test does not say which of them
  // goes, only that one stays.
  EXPECT_EQ(static_cast<int>(store.Find(2).has_value()) + static_cast<int>(store.Find(3).has_value()), 1);
}

}  // namespace
}  // namespace lf
