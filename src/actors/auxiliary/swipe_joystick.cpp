/*
 * Steers a runner by dragging a finger. The joystick samples the touch each frame and turns it
 * into a direction in the fixed step, and the runner reads that direction in its own fixed step.
 * Both listen to onInputDown, so the drag and the sideways move are measured from the same moment.
 */
#include "actors/auxiliary/swipe_joystick.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "frame/global_events.h"
#include "frame/global_ref.h"
#include "platform/input.h"

namespace lf {

void SwipeJoystick::OnStart() { GlobalEvents::onInputDown.Listen(*this, &SwipeJoystick::onTouchDown); }

void SwipeJoystick::onTouchDown() { pointA = input().Position(); }

void SwipeJoystick::OnFrame() {
  if (input().Phase() == TouchPhase::Began) onTouchDown();
  isTouchingScreen = input().FingerDown() && !input().Claimed();
  if (isTouchingScreen) pointB = input().Position();
}

void SwipeJoystick::OnFixedStep() {
  if (!isTouchingScreen) return;
  const int halfScreen = input().ScreenSize().x / 2;
  const Vec2 drag = pointB - pointA;
  // Dividing by the larger of the two lengths caps the result at 1. On a screen 1000 wide, a drag
  // of 250 gives 0.5, and one of 800 gives 1.
  direction = Vec3(drag / std::max(glm::length(drag), static_cast<float>(halfScreen)), 0);
}

void SwerveMovement_Runner::OnStart() {
  _rb = object().Get<RigidBody>();
  GlobalEvents::onInputDown.Listen(*this, &SwerveMovement_Runner::updateXPosAtClick);
  joystick = GlobalRef::swipeJoystick;
  SetAllMovement(true);
  // An axis that is switched off before the first step stays where it is, and does not jump to 0.
  playerXPos = object().Position().x;
  playerZPos = object().Position().z;
}

void SwerveMovement_Runner::updateXPosAtClick() { playerXPosAtClick = object().Position().x; }

void SwerveMovement_Runner::OnFixedStep() {
  const Vec3 position = object().Position();
  if (isSwerving && joystick) {
    const float wanted = playerXPosAtClick + mapXsize * joystick->GetDirection().x;
    // With a track 6 wide, a touch at x = 1 and a direction of 0.5, the wanted x is 4, which the
    // clamp brings back to the edge at 3.
    playerXPos = SmoothDamp(position.x, std::clamp(wanted, -mapXsize / 2, mapXsize / 2), vel, swerveDampTime,
                            kFixedStep);
  }
  if (isMovingForward) playerZPos = position.z + object().Forward().z * kFixedStep * forwardSpeed;
  _rb->MovePosition({playerXPos, position.y, playerZPos});
}

}  // namespace lf
