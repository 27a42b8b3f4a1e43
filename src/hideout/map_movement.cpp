/*
 * Glides the panel toward a target that the finger drags within fixed limits.
 */
#include "hideout/map_movement.h"

#include "engine/ui/layout.h"
#include "platform/input.h"

namespace lf {
namespace {

constexpr float kGlideSeconds = 0.1f;

}  // namespace

void MapMovement::OnStart() { targetPos = rectTransform->position; }

void MapMovement::OnFrame() {
  if (canMove && input().FingerDown()) FollowFinger();
  rectTransform->position = SmoothDamp(rectTransform->position, targetPos, vel, kGlideSeconds, dt());
}

void MapMovement::FollowFinger() {
  const auto canvas = ScreenBoxOf(myCanvas->object());
  if (!canvas) return;
  const Vec2 finger = canvas->FromScreen(input().Position());
  // Keeps the panel from jumping to the finger: a target of 100 touched at 30 stores 70, so a
  // finger at 50 asks for 120.
  if (input().Phase() == TouchPhase::Began) diff = targetPos - finger;
  targetPos = glm::clamp(finger + diff, {minX, minY}, {maxX, maxY});
}

}  // namespace lf
