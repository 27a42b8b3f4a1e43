/*
 * Draws a line along the walkable path from the player to a target. The path is searched for only
 * every fifth of a second or so, while the line's start follows the player each frame.
 */
#include "heist/show_steal.h"

#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"

namespace lf {
namespace {

constexpr float kSecondsBetweenPaths = 0.2f;
constexpr float kLineHeight = 0.1f;
// Below the floor, so that the line sinks away instead of ending.
constexpr float kEndHeight = -0.15f;

}  // namespace

void ShowSteal::OnStart() { line = object().Get<LineRenderer>(); }

void ShowSteal::OnFrame() {
  time += dt();
  if (time > kSecondsBetweenPaths) {
    time = 0;
    const NavSurface* surface = world().Service<Navigation>().Surface(NavKind::General);
    // Cleared first, so that without a surface or a target the line disappears.
    path.clear();
    if (surface && target) path = surface->FindPath(player->Position(), target->Position()).corners;
  }

  line->points = path;
  // An empty path has no front or back to write to.
  if (path.size() < 2) return;
  line->points.front() = player->Position();
  for (Vec3& point : line->points) point.y = kLineHeight;
  line->points.back().y = kEndHeight;
}

}  // namespace lf
