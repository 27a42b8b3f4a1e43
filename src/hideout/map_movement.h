#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace lf {

/// Lets a finger drag the town map, which glides after it. Places are units from the canvas's centre.
class MapMovement : public Component {
 public:
  Ref<Widget> rectTransform;
  float maxX = 0;
  float minX = 0;
  float maxY = 0;
  float minY = 0;
  Ref<Canvas> myCanvas;
  bool canMove = true;

 private:
  void OnStart() override;
  void OnFrame() override;
  void FollowFinger();

  /// From the finger to the panel.
  Vec2 diff{0};
  Vec2 targetPos{0};
  Vec2 vel{0};
};

}  // namespace lf
