#pragma once

#include "engine/scene/component.h"

namespace lf {

class RigidBody;

/// Turns a drag anywhere on the screen into a direction, which it keeps after the finger lifts.
class SwipeJoystick : public Component {
 public:
  /// The drag as a share of half the screen's width, no longer than 1.
  Vec3 GetDirection() const { return direction; }

 private:
  void OnStart() override;
  void OnFixedStep() override;
  void OnFrame() override;
  void onTouchDown();

  Vec2 pointA{0};
  Vec2 pointB{0};
  Vec3 direction{0};
  bool isTouchingScreen = false;
};

/// Runs its body forward along a track, and swerves it across with the swipe joystick.
class SwerveMovement_Runner : public Component {
 public:
  float swerveDampTime = 0;
  float forwardSpeed = 0;
  /// The width of the track, which is centred on x = 0.
  float mapXsize = 0;

  void SetIsSwereve(bool val) { isSwerving = val; }
  void SetAllMovement(bool val) { isMovingForward = isSwerving = val; }

 private:
  void OnStart() override;
  void OnFixedStep() override;
  void updateXPosAtClick();

  Ref<RigidBody> _rb;
  Ref<SwipeJoystick> joystick;
  bool isMovingForward = false;
  bool isSwerving = false;
  float playerXPosAtClick = 0;
  float vel = 0;
  float playerXPos = 0;
  float playerZPos = 0;
};

}  // namespace lf
