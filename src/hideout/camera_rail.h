#pragma once

#include "engine/render/camera.h"

namespace lf {

/// Keeps level with its target along the garage while staying on its middle line, so that the camera
/// that follows it goes up and down with the player but never sideways. On a portrait screen that
/// camera stands back far enough to show both rows of stalls whole; a wider screen has room for them
/// anyway, so there it comes as near as a heist's camera.
class CameraRail : public Component {
 public:
  Ref<Object> target;
  Ref<VirtualCamera> view;
  /// The view's offset from the rail on a 9:16 screen, and on a square or wider one.
  Vec3 portraitOffset{0};
  Vec3 wideOffset{0};
  /// It goes no further toward the camera than this, on a 9:16 screen and on a square or wider one, so
  /// that the garage fills the view to its south wall and not the empty street beyond.
  float portraitSouthmost = -kInfinity;
  float wideSouthmost = -kInfinity;

 private:
  void OnAfterFrame() override;
};

}  // namespace lf
