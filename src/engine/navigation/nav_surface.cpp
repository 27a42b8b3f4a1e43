/*
 * Owns one surface's mesh and answers point and path queries from it. Bake gathers the scenery and
 * obstacles, then loads the kept mesh with their key or makes a new one. If nothing was walkable
 * there is no mesh, and the queries come back empty.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/world.h"
#include "platform/bake_store.h"
#include "platform/log.h"

namespace lf {
namespace {

constexpr float kPathReach = 4;

}  // namespace

// Defined here because destroying the unique_ptr needs the whole NavMesh, which the header only
// declares.
NavSurface::NavSurface() = default;

NavSurface::~NavSurface() = default;

// Of two surfaces of one kind, Navigation::Surface picks the one enabled first.
void NavSurface::OnEnable() { world().Service<Navigation>().surfaces.push_back(this); }

void NavSurface::OnStart() {
  if (bakeOnStart) Bake();
}

void NavSurface::OnDisable() { std::erase(world().Service<Navigation>().surfaces, this); }

void NavSurface::Bake() {
  const Navigation& navigation = world().Service<Navigation>();
  const std::vector<SceneryBox> scenery = world().Service<Physics>().Scenery(layers);
  // The mesh ties area i + 1 to entry i, so KeyOf, Bake and Load must all see the same order.
  const std::span<NavObstacle* const> obstacles = navigation.obstacles;
  reused = false;
  const std::optional<BakeStore> store =
      navigation.bakeFolder.empty()
          ? std::nullopt
          : std::optional<BakeStore>(std::in_place, navigation.bakeFolder, "navigation");
  const uint64_t key = store ? NavMesh::KeyOf(*this, scenery, obstacles) : 0;
  if (const auto kept = store ? store->Find(key) : std::nullopt) {
    try {
      // If this throws, the old mesh is still in place and control falls through to a fresh bake.
      mesh = NavMesh::Load(*kept, floorLevel, obstacles);
      reused = true;
      return;
    } catch (const std::runtime_error& fault) {
      LogInfo("{}; it is baked again", fault.what());
    }
  }
  const std::vector<unsigned char> baked = NavMesh::Bake(*this, scenery, obstacles);
  mesh = baked.empty() ? nullptr : NavMesh::Load(baked, floorLevel, obstacles);
  // Stored only once Load has accepted the bytes. An empty bake is not kept, so it is worked out
  // again.
  if (store && !baked.empty()) store->Keep(key, baked);
}

std::optional<Vec3> NavSurface::NearestPoint(Vec3 point, float reach) const {
  const auto spot = mesh ? mesh->Nearest(point, reach) : std::nullopt;
  if (!spot) return {};
  return spot->point;
}

NavSurface::Path NavSurface::FindPath(Vec3 from, Vec3 to) const {
  if (!mesh) return {};
  const auto start = mesh->Nearest(from, kPathReach);
  const auto goal = mesh->Nearest(to, kPathReach);
  if (!start || !goal) return {};

  const std::vector<dtPolyRef> polygons = mesh->FindPolygons(*start, *goal);
  const Vec3 end = mesh->ClosestIn(polygons.back(), goal->point);
  // Three polygons in a row have two crossings, so two turns and both ends make at most 4 corners,
  // within the 5 slots.
  Path path{std::vector<Vec3>(polygons.size() + 2), polygons.back() == goal->polygon};
  int count = 0;
  mesh->Query().findStraightPath(&start->point.x, &end.x, polygons.data(), static_cast<int>(polygons.size()),
                                 &path.corners[0].x, nullptr, nullptr, &count,
                                 static_cast<int>(path.corners.size()));
  path.corners.resize(static_cast<size_t>(count));
  return path;
}

}  // namespace lf
