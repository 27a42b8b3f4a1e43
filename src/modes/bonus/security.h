#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/hand_ik.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/line_renderer.h"
#include "frame/math_helpers.h"

// What catches the player in the bonus level, and who reacts. All go through `GlobalEvents::touchedPlayer`.
namespace lf {

class PlayerController;

/// A timed beam along its object's +z, drawn by the `LineRenderer` beside it. It grows until
/// something cuts it, and catches only within its length.
class LaserDetector : public Component {
 public:
  /// What cuts it.
  LayerMask layer = kAllLayers;
  /// The marker at its far end.
  Ref<Object> point;
  float startDelay = 0;
  float upTime = 1;
  float downTime = 1;

  /// The beam is switched on in this frame: it catches, and its lights are red. Not the component's own
  /// switch, which it leaves alone.
  bool enabled = false;

  /// Whether it will be switched on that many seconds from now.
  bool OnAfter(float seconds) const;

 private:
  void OnStart() override;
  void OnFrame() override;

  /// The beam's cycle: whether it is switched on that many seconds after the scene started. Off for
  /// `startDelay`, then on for `upTime` and off for `downTime`, round and round.
  bool EnableDisable(double seconds) const;

  Ref<LineRenderer> line;
  double startedAt = 0;
  float dist = 0;
};

/// A catch zone: the trigger on its object.
class TriggerPlayer : public Component {
 private:
  void OnEnter(Collider& other) override;
};

/// A guard that walks its round, until the player is caught: then it stops and stares.
class GuardMovement : public Component {
 public:
  Ref<NavAgent> agent;
  Ref<Object> modelHolder;
  Ref<Animator> anim;
  /// Its children are the round's points; there is at least one.
  Ref<Object> movePositionsHolder;

  /// The point that it is walking to.
  int MoveIndex() const { return moveIndex; }
  void Touched();

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Object> player;
  SmoothTurn turn;
  int moveIndex = 0;
  bool playerCaught = false;
};

/// Stops the caught player, raises its hands and locks the loot.
class PlayerBonus : public Component {
 public:
  Ref<PlayerController> playerScript;
  /// Its weight is 0 until then.
  Ref<HandIk> ik;
  Ref<Object> leftHand;
  Ref<Object> rightHand;

  void Touched();

 private:
  void OnStart() override;
  void OnFrame() override;

  bool touched = false;
};

}  // namespace lf
