/*
 * After the frame's other work, moves the rail level with its target and blends the view's offset
 * by screen shape.
 */
#include "hideout/camera_rail.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "platform/input.h"

namespace lf {
namespace {

constexpr float kPortraitAspect = 9.0f / 16;

}  // namespace

void CameraRail::OnAfterFrame() {
  const Vec2 screen = world().Service<Input>().ScreenSize();
  // A 3:4 screen gives (0.75 - 0.5625) / 0.4375, about 0.43. A height of 0 counts as portrait.
  const float wideness =
      screen.y > 0 ? Clamp01((screen.x / screen.y - kPortraitAspect) / (1 - kPortraitAspect)) : 0;
  if (target) {
    const Vec3 place = target->Position();
    const float southmost = std::lerp(portraitSouthmost, wideSouthmost, wideness);
    object().SetPosition({object().Position().x, place.y, std::max(place.z, southmost)});
  }
  if (!view || screen.y <= 0) return;
  view->followOffset = glm::mix(portraitOffset, wideOffset, wideness);
}

}  // namespace lf
