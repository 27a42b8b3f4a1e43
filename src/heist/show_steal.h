#pragma once

#include "engine/render/line_renderer.h"

namespace lf {

/// Draws the way from the player to a target on the floor, with the `LineRenderer` on its object.
class ShowSteal : public Component {
 public:
  Ref<Object> player;
  Ref<Object> target;

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<LineRenderer> line;
  std::vector<Vec3> path;
  float time = 0;
};

}  // namespace lf
