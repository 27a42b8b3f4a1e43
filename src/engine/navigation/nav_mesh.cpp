#include "engine/navigation/nav_mesh.h"

#include <DetourAlloc.h>

#include <algorithm>
#include <stdexcept>

namespace lf {
namespace {

constexpr int kSearchNodes = 2048;
constexpr float kFirstReach = 0.25f;
constexpr float kHeightReach = 1;

}  // namespace

NavMesh::NavMesh(unsigned char* data, int size, float floorLevel, std::span<NavObstacle* const> obstacles)
    : floorLevel(floorLevel), obstacles(obstacles.begin(), obstacles.end()) {
  if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    // The mesh takes the data only once it has accepted it.
    dtFree(data);
    throw std::runtime_error("a baked navigation surface could not be loaded");
  }
  if (dtStatusFailed(query->init(mesh.get(), kSearchNodes))) {
    throw std::runtime_error("a baked navigation surface could not be searched");
  }
  filter.setIncludeFlags(kOpen);
  RefreshObstacles();
}

std::unique_ptr<NavMesh> NavMesh::Load(std::span<const unsigned char> baked, float floorLevel,
                                       std::span<NavObstacle* const> obstacles) {
  if (baked.size() < sizeof(dtMeshHeader))
    throw std::runtime_error("a baked navigation surface is cut short");
  // The mesh frees what it is given with Detour's own allocator.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(baked.size()), DT_ALLOC_PERM));
  std::ranges::copy(baked, data);
  return std::unique_ptr<NavMesh>(new NavMesh(data, static_cast<int>(baked.size()), floorLevel, obstacles));
}

void NavMesh::RefreshObstacles() {
  static uint64_t lastRevision = 0;
  revision = ++lastRevision;

  const dtMeshTile& tile = *std::as_const(*mesh).getTile(0);
  for (dtPoly& polygon : std::span(tile.polys, static_cast<size_t>(tile.header->polyCount))) {
    const size_t index = polygon.getArea() - 1u;
    const bool blocked = index < obstacles.size() && obstacles[index] && obstacles[index]->Awake();
    polygon.flags = blocked ? 0 : kOpen;
  }
}

// Most points are on the surface already, so the search starts small.
std::optional<NavSpot> NavMesh::Nearest(Vec3 point, float reach) const {
  point.y = floorLevel;
  for (float tried = std::min(kFirstReach, reach);; tried = std::min(tried * 4, reach)) {
    const Vec3 extents{tried, kHeightReach, tried};
    NavSpot spot;
    query->findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
    if (spot.polygon && HorizontalDistance(spot.point, point) <= tried) return spot;
    if (tried >= reach) return {};
  }
}

std::vector<dtPolyRef> NavMesh::FindPolygons(const NavSpot& from, const NavSpot& to) const {
  dtPolyRef polygons[kLongestPath];
  int count = 0;
  query->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, polygons, &count,
                  kLongestPath - 1);
  if (count == 0) return {from.polygon};
  return {polygons, polygons + count};
}

Vec3 NavMesh::ClosestIn(dtPolyRef polygon, Vec3 point) const {
  Vec3 closest = point;
  query->closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
  return closest;
}

}  // namespace lf
