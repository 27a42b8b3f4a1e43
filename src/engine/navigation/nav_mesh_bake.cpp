#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/object.h"
#include "platform/bake_store.h"

namespace lf {
namespace {

/// Counts up whenever this file bakes otherwise than through the settings below (regions, outlines,
/// polygons), so that no surface baked the old way is taken from the disk.
constexpr int kRecipe = 1;
constexpr float kCell = 0.25f;
constexpr float kCellHeight = 0.05f;
constexpr float kStep = 0.3f;
constexpr float kHeadroom = 1.8f;
constexpr int kStepCells = 6;
constexpr int kHeadroomCells = 36;
// The height field reaches this far above and below the floor level.
constexpr float kHalfDepth = 1;
// Heights are rounded up to a cell. Without this lift a floor exactly on a cell could land on the next.
constexpr float kLift = 1e-4f;
constexpr int kSmallestIslandCells = 8;
constexpr int kMergedRegionCells = 400;
constexpr float kOutlineErrorCells = 0.9f;
// Long thin polygons mislead the search, which measures between the middles of their edges.
constexpr int kLongestEdgeCells = 24;
constexpr size_t kMostObstacles = RC_WALKABLE_AREA - 1;
// An axis of a box with more than this of its length upright stands up rather than lies along the floor.
constexpr float kUpright = 0.9f;
// Cells are marked by their centres: a blocker that reaches this many cells out on either side of its
// middle covers the centre of every cell that it crosses.
constexpr float kCellsToCover = 0.51f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool done) {
  if (!done) throw std::runtime_error("a navigation surface could not be baked");
}

/// A piece of scenery seen from above.
struct Footprint {
  std::array<Vec3, 4> corners;
  float bottom = 0;
  float top = 0;

  Footprint(const SceneryBox& box, float margin) {
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    const Vec3 along = std::abs(axes[0].y) < kUpright ? Normalized(Flat(axes[0])) : Normalized(Flat(axes[2]));
    const Vec3 across = glm::cross(along, kUp);
    const auto reach = [&](Vec3 direction) { return glm::dot(glm::abs(direction * axes), box.halfSize); };
    const Vec3 a = along * (reach(along) + margin);
    const Vec3 b = across * (reach(across) + margin);
    bottom = box.center.y - reach(kUp);
    top = box.center.y + reach(kUp);
    const Vec3 middle{box.center.x, top, box.center.z};
    corners = {middle - a - b, middle - a + b, middle + a + b, middle + a - b};
  }
};

void MarkBlocker(rcContext& context, const SceneryBox& box, rcCompactHeightfield& field) {
  // A wall thinner than a cell has to be thickened.
  const float margin = std::max(kCell * kCellsToCover - std::min(box.halfSize.x, box.halfSize.z), 0.0f);
  const Footprint print(box, margin);
  const Vec3 base{box.center.x, print.bottom - kHeadroom, box.center.z};
  if (box.round && (box.rotation * kUp).y > kUpright) {
    rcMarkCylinderArea(&context, &base.x, box.halfSize.x + margin, print.top - base.y, RC_NULL_AREA, field);
  } else {
    rcMarkConvexPolyArea(&context, &print.corners[0].x, 4, base.y, print.top, RC_NULL_AREA, field);
  }
}

/// The walkable cells. Only floors are rasterised: the rest is cut out of them whole, which is
/// faster and leaves nothing to stand on inside or on top of the furniture.
Owned<rcCompactHeightfield> FindGround(rcContext& context, const NavSurface& surface,
                                       std::span<const SceneryBox> scenery) {
  std::vector<Footprint> floors;
  std::vector<const SceneryBox*> blockers;
  Vec3 low{kInfinity};
  Vec3 high{-kInfinity};
  for (const SceneryBox& box : scenery) {
    const Footprint print(box, 0);
    if (print.top > surface.floorLevel + kStep) {
      blockers.push_back(&box);
      continue;
    }
    floors.push_back(print);
    for (const Vec3& corner : print.corners) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
  }
  low = glm::floor(glm::max(low, {surface.boundsMin.x, 0, surface.boundsMin.y}) / kCell) * kCell;
  high = glm::min(high, {surface.boundsMax.x, 0, surface.boundsMax.y});
  low.y = surface.floorLevel - kHalfDepth + kLift;
  high.y = surface.floorLevel + kHalfDepth;
  Owned<rcCompactHeightfield> ground(nullptr, rcFreeCompactHeightfield);
  if (low.x >= high.x || low.z >= high.z) return ground;

  int width = 0;
  int depth = 0;
  rcCalcGridSize(&low.x, &high.x, kCell, &width, &depth);
  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  Check(rcCreateHeightfield(&context, *field, width, depth, &low.x, &high.x, kCell, kCellHeight));
  for (const Footprint& floor : floors) {
    const auto& [a, b, c, d] = floor.corners;
    Check(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, RC_WALKABLE_AREA, *field, kStepCells));
    Check(rcRasterizeTriangle(&context, &a.x, &c.x, &d.x, RC_WALKABLE_AREA, *field, kStepCells));
  }
  // A rug's own span would roof over the floor under it.
  rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, *field);

  ground.reset(rcAllocCompactHeightfield());
  Check(rcBuildCompactHeightfield(&context, kHeadroomCells, kStepCells, *field, *ground));
  for (const SceneryBox* blocker : blockers) MarkBlocker(context, *blocker, *ground);
  Check(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(surface.agentRadius / kCell)), *ground));
  return ground;
}

Owned<rcPolyMesh> BuildPolygons(rcContext& context, rcCompactHeightfield& ground) {
  Check(rcBuildDistanceField(&context, ground));
  Check(rcBuildRegions(&context, ground, 0, kSmallestIslandCells, kMergedRegionCells));
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  Check(rcBuildContours(&context, ground, kOutlineErrorCells, kLongestEdgeCells, *outlines));
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  if (outlines->nconts > 0) Check(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
  return polygons;
}

}  // namespace

std::vector<unsigned char> NavMesh::Bake(const NavSurface& surface, std::span<const SceneryBox> scenery,
                                         std::span<NavObstacle* const> obstacles) {
  if (obstacles.size() > kMostObstacles) throw std::length_error("too many navigation obstacles to bake");
  rcContext context(false);
  const Owned<rcCompactHeightfield> ground = FindGround(context, surface, scenery);
  if (!ground) return {};

  unsigned char area = 0;
  for (const NavObstacle* obstacle : obstacles) {
    const Vec3 base = Flat(obstacle->object().Position()) + kUp * (surface.floorLevel - kHalfDepth);
    rcMarkCylinderArea(&context, &base.x, obstacle->radius + surface.agentRadius, 2 * kHalfDepth, ++area,
                       *ground);
  }
  const Owned<rcPolyMesh> polygons = BuildPolygons(context, *ground);
  if (polygons->npolys == 0) return {};

  dtNavMeshCreateParams params{.verts = polygons->verts,
                               .vertCount = polygons->nverts,
                               .polys = polygons->polys,
                               .polyFlags = polygons->flags,
                               .polyAreas = polygons->areas,
                               .polyCount = polygons->npolys,
                               .nvp = polygons->nvp,
                               .walkableHeight = kHeadroom,
                               .walkableRadius = surface.agentRadius,
                               .walkableClimb = kStep,
                               .cs = kCell,
                               .ch = kCellHeight,
                               .buildBvTree = true};
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  unsigned char* data = nullptr;
  int size = 0;
  Check(dtCreateNavMeshData(&params, &data, &size));
  std::vector<unsigned char> baked(data, data + size);
  dtFree(data);
  return baked;
}

uint64_t NavMesh::KeyOf(const NavSurface& surface, std::span<const SceneryBox> scenery,
                        std::span<NavObstacle* const> obstacles) {
  BakeKey key;
  // What the bake is made with, so that a new build that bakes otherwise does not take an old bake.
  for (const float setting : {kCell, kCellHeight, kStep, kHeadroom, kHalfDepth, kLift, kOutlineErrorCells,
                              kUpright, kCellsToCover}) {
    key.Add(setting);
  }
  for (const int setting : {kStepCells, kHeadroomCells, kSmallestIslandCells, kMergedRegionCells,
                            kLongestEdgeCells, DT_VERTS_PER_POLYGON, DT_NAVMESH_VERSION, kRecipe}) {
    key.Add(setting);
  }
  key.Add(surface.boundsMin);
  key.Add(surface.boundsMax);
  key.Add(surface.floorLevel);
  key.Add(surface.agentRadius);
  key.Add(scenery.size());
  for (const SceneryBox& box : scenery) {
    key.Add(box.center);
    key.Add(box.rotation);
    key.Add(box.halfSize);
    key.Add(box.round);
  }
  key.Add(obstacles.size());
  for (const NavObstacle* obstacle : obstacles) {
    key.Add(Flat(obstacle->object().Position()));
    key.Add(obstacle->radius);
  }
  return key.Value();
}

}  // namespace lf
