#include "hideout/camera_rail.h"

#include "engine/scene/object.h"
#include "platform/input.h"

namespace lf {
namespace {

constexpr float kPortraitAspect = 9.0f / 16;

}  // namespace

void CameraRail::OnAfterFrame() {
  if (target) {
    const Vec3 place = target->Position();
    object().SetPosition({object().Position().x, place.y, place.z});
  }
  const Vec2 screen = world().Service<Input>().ScreenSize();
  if (!view || screen.y <= 0) return;
  const float wideness = Clamp01((screen.x / screen.y - kPortraitAspect) / (1 - kPortraitAspect));
  view->followOffset = glm::mix(portraitOffset, wideOffset, wideness);
}

}  // namespace lf
