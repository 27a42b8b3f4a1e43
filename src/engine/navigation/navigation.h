#pragma once

#include <filesystem>
#include <vector>

#include "engine/navigation/nav_surface.h"

namespace lf {

class NavAgent;
class NavObstacle;

/// Knows the surfaces of the loaded scenes and moves the agents over them.
class Navigation {
 public:
  /// Where surfaces are kept once baked, for the next bake of the same ground; empty keeps none.
  std::filesystem::path bakeFolder;

  /// The enabled surface of that kind, or null.
  NavSurface* Surface(NavKind kind) const;

  void MoveAgents(float dt);

 private:
  friend class NavAgent;
  friend class NavObstacle;
  friend class NavSurface;

  void RefreshObstacles();

  std::vector<NavSurface*> surfaces;
  std::vector<NavObstacle*> obstacles;
  std::vector<NavAgent*> agents;
};

}  // namespace lf
