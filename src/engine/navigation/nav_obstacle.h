#pragma once

#include "engine/scene/component.h"

namespace lf {

/// Blocks a disc of every surface, where it stood at the bake, for as long as it is enabled. The
/// surface keeps its agents' radius clear around it.
class NavObstacle : public Component {
 public:
  float radius = 0.5f;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace lf
