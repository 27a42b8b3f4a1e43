/*
 * Keeps the shared obstacle list to those enabled and, once it has changed, makes each loaded mesh
 * open or close their ground accordingly.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/world.h"

namespace lf {

void NavObstacle::OnEnable() {
  Navigation& navigation = world().Service<Navigation>();
  navigation.obstacles.push_back(this);
  navigation.RefreshObstacles();
}

void NavObstacle::OnDisable() {
  Navigation& navigation = world().Service<Navigation>();
  std::erase(navigation.obstacles, this);
  navigation.RefreshObstacles();
}

}  // namespace lf
