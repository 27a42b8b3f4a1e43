#pragma once

#include <DetourPathCorridor.h>

#include "engine/navigation/nav_mesh.h"

namespace lf {

/// Where an agent stands on a surface, and the corridor of polygons that leads to its destination.
class NavRoute {
 public:
  /// The next straight stretch.
  struct Leg {
    Vec3 end{0};
    bool last = true;
  };

  NavRoute() { corridor.init(NavMesh::kLongestPath); }

  /// Snaps to the surface unless `position` is where the route already stands. False if it cannot.
  bool StandAt(const NavMesh& mesh, Vec3 position);
  void LeaveSurface() { revision = 0; }
  /// Plans again only when the destination has left the corridor's last polygon.
  Leg NextLeg(const NavMesh& mesh, Vec3 destination);
  /// Slides along the surface's edges.
  void MoveTo(const NavMesh& mesh, Vec3 point);

  /// On the floor.
  Vec3 Position() const { return {corridor.getPos()[0], corridor.getPos()[1], corridor.getPos()[2]}; }

 private:
  void Aim(const NavMesh& mesh, Vec3 destination);

  dtPathCorridor corridor;
  uint64_t revision = 0;
  std::optional<Vec3> aimedAt;
  NavSpot goal;
};

}  // namespace lf
