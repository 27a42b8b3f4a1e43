#pragma once

// The navigation folder's own view of a baked surface. Only its sources include this.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"

namespace lf {

/// A point on a surface, and the polygon that it lies in.
struct NavSpot {
  dtPolyRef polygon = 0;
  Vec3 point{0};
};

/// The polygons of one bake, and the searches over them.
class NavMesh {
 public:
  static constexpr int kLongestPath = 256;

  /// The polygons as bytes for `Load`, or none if nothing is walkable.
  static std::vector<unsigned char> Bake(const NavSurface& surface, std::span<const SceneryBox> scenery,
                                         std::span<NavObstacle* const> obstacles);
  /// What `Bake` would make of the same surface, scenery and obstacles has the same key, and what it
  /// would make of any others almost surely not.
  static uint64_t KeyOf(const NavSurface& surface, std::span<const SceneryBox> scenery,
                        std::span<NavObstacle* const> obstacles);
  /// Throws if the bytes are not polygons that `Bake` made with these obstacles.
  static std::unique_ptr<NavMesh> Load(std::span<const unsigned char> baked, float floorLevel,
                                       std::span<NavObstacle* const> obstacles);

  /// Opens the ground under the obstacles that are off, and closes it under those that are on.
  void RefreshObstacles();
  /// No two meshes share a revision, and it changes whenever paths may have.
  uint64_t Revision() const { return revision; }

  std::optional<NavSpot> Nearest(Vec3 point, float reach) const;
  /// The polygons from `from` toward `to`, as far as they can be walked.
  std::vector<dtPolyRef> FindPolygons(const NavSpot& from, const NavSpot& to) const;
  /// The point of that polygon nearest to `point`.
  Vec3 ClosestIn(dtPolyRef polygon, Vec3 point) const;

  dtNavMeshQuery& Query() const { return *query; }
  const dtQueryFilter& Filter() const { return filter; }

 private:
  static constexpr unsigned short kOpen = 1;

  NavMesh(unsigned char* data, int size, float floorLevel, std::span<NavObstacle* const> obstacles);

  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh{dtAllocNavMesh(), dtFreeNavMesh};
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query{dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
  dtQueryFilter filter;
  float floorLevel;
  /// The ground under entry i is area i + 1.
  std::vector<Ref<NavObstacle>> obstacles;
  uint64_t revision = 0;
};

}  // namespace lf
