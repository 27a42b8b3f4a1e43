/*
 * Loads a baked surface of a single Detour tile and answers searches on it. Load checks the bytes
 * before the constructor hands them to the mesh. RefreshObstacles then opens or closes polygons
 * through their flags, and the searches that take the filter see only the open ones. An obstacle
 * that wakes or sleeps changes nothing here until RefreshObstacles runs again.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourAlloc.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace lf {
namespace {

// Bounds how much of the surface one path search can explore; a search that runs out returns a
// partial path.
constexpr int kSearchNodes = 2048;
constexpr float kFirstReach = 0.25f;
constexpr float kHeightReach = 1;

// Rounds up to a multiple of four, as Detour lays out its tiles: 13 becomes 16, and 16 stays.
size_t Aligned(size_t bytes) { return (bytes + 3) & ~size_t{3}; }

/// Whether the counts in the header say what the bytes hold, and every index points into what it
/// indexes: the mesh takes them on trust.
bool Consistent(std::span<const unsigned char> baked) {
  dtMeshHeader header;
  std::memcpy(&header, baked.data(), sizeof(header));
  const std::array<int, 9> counts = {header.vertCount,       header.polyCount,       header.maxLinkCount,
                                     header.detailMeshCount, header.detailVertCount, header.detailTriCount,
                                     header.bvNodeCount,     header.offMeshConCount, header.offMeshBase};
  // A negative count would turn into a huge size in the casts below.
  if (std::ranges::any_of(counts, [](int count) { return count < 0; })) return false;
  const auto count = [](int number) { return static_cast<size_t>(number); };
  // The parts stand in the order in which they lie in the tile, and the offsets further down are
  // sums of them.
  const std::array<size_t, 9> parts = {Aligned(sizeof(dtMeshHeader)),
                                       Aligned(sizeof(float) * 3 * count(header.vertCount)),
                                       Aligned(sizeof(dtPoly) * count(header.polyCount)),
                                       Aligned(sizeof(dtLink) * count(header.maxLinkCount)),
                                       Aligned(sizeof(dtPolyDetail) * count(header.detailMeshCount)),
                                       Aligned(sizeof(float) * 3 * count(header.detailVertCount)),
                                       Aligned(4 * count(header.detailTriCount)),
                                       Aligned(sizeof(dtBVNode) * count(header.bvNodeCount)),
                                       Aligned(sizeof(dtOffMeshConnection) * count(header.offMeshConCount))};
  // Each count is below 2^31, so the sum cannot wrap.
  size_t total = 0;
  for (const size_t part : parts) total += part;
  // The loop below reads one detail entry for each polygon, so the two counts have to agree.
  if (total != baked.size() || header.offMeshConCount != 0 || header.detailMeshCount != header.polyCount)
    return false;

  const size_t polygonsAt = parts[0] + parts[1];
  const size_t detailAt = polygonsAt + parts[2] + parts[3];
  for (int i = 0; i < header.polyCount; ++i) {
    dtPoly polygon;
    // Copied out, since the bytes need not be aligned for the struct.
    std::memcpy(&polygon, baked.data() + polygonsAt + i * sizeof(dtPoly), sizeof(polygon));
    if (polygon.vertCount < 3 || polygon.vertCount > DT_VERTS_PER_POLYGON) return false;
    for (int corner = 0; corner < polygon.vertCount; ++corner) {
      const int neighbour = polygon.neis[corner];
      if (polygon.verts[corner] >= header.vertCount) return false;
      // Neighbours are stored as index + 1, with 0 for none, so with 10 polygons the value 10 is
      // still valid. The DT_EXT_LINK bit marks a tile border instead of a neighbour.
      if ((neighbour & DT_EXT_LINK) == 0 && neighbour > header.polyCount) return false;
    }
    dtPolyDetail detail;
    std::memcpy(&detail, baked.data() + detailAt + i * sizeof(dtPolyDetail), sizeof(detail));
    if (detail.vertBase + detail.vertCount > count(header.detailVertCount) ||
        detail.triBase + detail.triCount > count(header.detailTriCount))
      return false;
    const size_t trianglesAt = detailAt + parts[4] + parts[5] + 4 * detail.triBase;
    for (size_t corner = 0; corner < 4 * size_t{detail.triCount}; ++corner) {
      // A detail triangle is three corners and a byte of flags, which is skipped. Corners count
      // the polygon's own vertices first and then the extra ones: with 4 and 2 of them, 5 is the
      // last valid index.
      if (corner % 4 != 3 && baked[trianglesAt + corner] >= polygon.vertCount + detail.vertCount)
        return false;
    }
  }
  const size_t nodesAt = detailAt + parts[4] + parts[5] + parts[6];
  for (int i = 0; i < header.bvNodeCount; ++i) {
    dtBVNode node;
    std::memcpy(&node, baked.data() + nodesAt + i * sizeof(dtBVNode), sizeof(node));
    // A leaf holds a polygon's index; a negative number says how many nodes to skip when the box
    // is missed.
    if (node.i >= header.polyCount || node.i < -header.bvNodeCount) return false;
  }
  return true;
}

}  // namespace

NavMesh::NavMesh(unsigned char* data, int size, float floorLevel, std::span<NavObstacle* const> obstacles)
    : floorLevel(floorLevel), obstacles(obstacles.begin(), obstacles.end()) {
  // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds, so the failure further down
  // must not free it.
  if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    // The mesh takes the data only once it has accepted it.
    dtFree(data);
    throw std::runtime_error("a baked navigation surface could not be loaded");
  }
  if (dtStatusFailed(query->init(mesh.get(), kSearchNodes))) {
    throw std::runtime_error("a baked navigation surface could not be searched");
  }
  // A polygon whose flags are 0 shares no bit with this and is left out of searches.
  filter.setIncludeFlags(kOpen);
  RefreshObstacles();
}

std::unique_ptr<NavMesh> NavMesh::Load(std::span<const unsigned char> baked, float floorLevel,
                                       std::span<NavObstacle* const> obstacles) {
  // Comes first, because Consistent copies out a whole header without looking at the size.
  if (baked.size() < sizeof(dtMeshHeader))
    throw std::runtime_error("a baked navigation surface is cut short");
  if (!Consistent(baked)) throw std::runtime_error("a baked navigation surface does not hold what it says");
  // The mesh frees what it is given with Detour's own allocator.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(baked.size()), DT_ALLOC_PERM));
  std::ranges::copy(baked, data);
  return std::unique_ptr<NavMesh>(new NavMesh(data, static_cast<int>(baked.size()), floorLevel, obstacles));
}

void NavMesh::RefreshObstacles() {
  // Shared by all meshes, so a revision is never repeated, even when one mesh replaces another.
  static uint64_t lastRevision = 0;
  revision = ++lastRevision;

  // Detour makes only the const getTile public. The polygons hang off a pointer, so their flags
  // can still be written.
  const dtMeshTile& tile = *std::as_const(*mesh).getTile(0);
  for (dtPoly& polygon : std::span(tile.polys, static_cast<size_t>(tile.header->polyCount))) {
    // Area 1 is obstacles[0]. Area 0 wraps round to a huge index, fails the bounds test and stays
    // open, as does a polygon whose obstacle is null.
    const size_t index = polygon.getArea() - 1u;
    const bool blocked = index < obstacles.size() && obstacles[index] && obstacles[index]->Awake();
    polygon.flags = blocked ? 0 : kOpen;
  }
}

// Most points are on the surface already, so the search starts small.
std::optional<NavSpot> NavMesh::Nearest(Vec3 point, float reach) const {
  point.y = floorLevel;
  // With a reach of 2 it tries 0.25, 1 and 2.
  for (float tried = std::min(kFirstReach, reach);; tried = std::min(tried * 4, reach)) {
    const Vec3 extents{tried, kHeightReach, tried};
    NavSpot spot;
    query->findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
    // The search box is square, so it may offer a spot in a corner while a nearer one lies just
    // outside a side. Such a spot is refused until the reach covers its distance, and for good if
    // it is beyond `reach`.
    if (spot.polygon && HorizontalDistance(spot.point, point) <= tried) return spot;
    if (tried >= reach) return {};
  }
}

std::vector<dtPolyRef> NavMesh::FindPolygons(const NavSpot& from, const NavSpot& to) const {
  dtPolyRef polygons[kLongestPath];
  int count = 0;
  // If `to` cannot be reached, Detour leads to the polygon nearest to it, so the last polygon need
  // not be to.polygon.
  query->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, polygons, &count,
                  kLongestPath - 1);
  // The result is never empty: without a path it is the starting polygon alone.
  if (count == 0) return {from.polygon};
  return {polygons, polygons + count};
}

Vec3 NavMesh::ClosestIn(dtPolyRef polygon, Vec3 point) const {
  // If the query fails, the point comes back unchanged.
  Vec3 closest = point;
  query->closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
  return closest;
}

}  // namespace lf
