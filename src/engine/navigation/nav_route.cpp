/*
 * Carries one agent's place and way across a mesh from frame to frame. StandAt has to succeed
 * first, because it gives the corridor the polygon that planning starts from. NextLeg then yields
 * the corner to head for, and MoveTo advances the position.
 */
#include "engine/navigation/nav_route.h"

#include <array>

namespace lf {
namespace {

constexpr float kSnapReach = 16;
// Less than this is rounding, not a move by hand.
constexpr float kMovedByHand = 1e-3f;
constexpr float kShortcutReach = 12;

}  // namespace

bool NavRoute::StandAt(const NavMesh& mesh, Vec3 position) {
  if (revision == mesh.Revision() && HorizontalDistance(position, Position()) < kMovedByHand) return true;
  const auto spot = mesh.Nearest(position, kSnapReach);
  if (!spot) return false;
  corridor.reset(spot->polygon, &spot->point.x);
  revision = mesh.Revision();
  // The corridor is now a single polygon. With an old goal left in place, Aim could take it for a
  // way already planned there.
  aimedAt.reset();
  goal = {};
  return true;
}

void NavRoute::Aim(const NavMesh& mesh, Vec3 destination) {
  if (aimedAt == Flat(destination)) return;
  // Noted before the lookup, so an unchanged destination with no ground in reach is not looked up
  // every frame.
  aimedAt = Flat(destination);
  const auto spot = mesh.Nearest(destination, kSnapReach);
  if (!spot) return;

  const std::vector<dtPolyRef> polygons =
      spot->polygon == goal.polygon
          ? std::vector(corridor.getPath(), corridor.getPath() + corridor.getPathCount())
          : mesh.FindPolygons({corridor.getFirstPoly(), Position()}, *spot);
  goal = *spot;
  // A way that stops short ends outside the goal's polygon, so the target is pulled into its last
  // one.
  const Vec3 end = mesh.ClosestIn(polygons.back(), goal.point);
  corridor.setCorridor(&end.x, polygons.data(), static_cast<int>(polygons.size()));
}

NavRoute::Leg NavRoute::NextLeg(const NavMesh& mesh, Vec3 destination) {
  Aim(mesh, destination);

  constexpr int kCorners = 3;
  std::array<Vec3, kCorners> corners;
  std::array<unsigned char, kCorners> flags{};
  std::array<dtPolyRef, kCorners> polygons{};
  const int count = corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), kCorners,
                                         &mesh.Query(), &mesh.Filter());
  // A corner within a hundredth of a unit is not listed, and that holds for the very end too.
  if (count == 0) return {{corridor.getTarget()[0], corridor.getTarget()[1], corridor.getTarget()[2]}};
  // The corners are already found, so a shortcut shows only in the next call.
  if (count > 1)
    corridor.optimizePathVisibility(&corners[1].x, kShortcutReach, &mesh.Query(), &mesh.Filter());
  return {corners[0], (flags[0] & DT_STRAIGHTPATH_END) != 0};
}

void NavRoute::MoveTo(const NavMesh& mesh, Vec3 point) {
  corridor.movePosition(&point.x, &mesh.Query(), &mesh.Filter());
}

}  // namespace lf
