#pragma once

#include "actors/body/ragdoll.h"
#include "actors/body/strafe_blend.h"
#include "engine/animation/hand_ik.h"
#include "engine/ui/controls.h"
#include "frame/math_helpers.h"

namespace lf {

class GameController;
class LevelManager;
class PlayerController;
class PlayerHealth;
class PlayerShooting;

/// Keeps the scene's game controller and player at hand for collision rules.
class PlayerCollisions : public Component {
 public:
  Ref<PlayerController> _playerController;
  Ref<GameController> _gameController;

 private:
  void OnStart() override;
};

/// Steers the player by the joystick, turns its model, and takes its hits. Its object also carries
/// the `RigidBody` and the `PlayerHealth`, and the `PlayerShooting` if it has a gun.
class PlayerController : public Component, public Headings {
 public:
  float moveSpeed = 5;
  /// How fast the blend values move, each second.
  float transitionSpeed = 4;
  Ref<FloatingJoystick> joystick;
  Ref<Object> modelHolder;
  Ref<Animator> anim;
  Ref<HandIk> ik;
  Ref<Object> weaponsHolder;
  Ref<MeshRenderer> rend;
  MaterialPtr damageMaterial;
  MaterialPtr deadMaterial;
  /// Empty outside a heist.
  Ref<LevelManager> levelManager;

  /// While false the joystick reads as zero and the model does not turn.
  bool canMove = true;
  /// Written by the `EnemyDetector`.
  bool aiming = false;
  Ref<Object> enemyTarget;
  /// A swimmer neither aims nor strafes.
  bool swimming = false;
  bool moving = false;
  bool holding = false;
  bool dead = false;
  Ref<PlayerCollisions> playerCollisionsScript;

  /// Makes `holding` follow the finger.
  void init();
  void InputDown() { holding = true; }
  void InputUp() { holding = false; }

  /// Melee: one point, and ignored for a while after each hit.
  void TakeDamage();
  void TakeDamageBullet(float damage);
  void PlayerRevive();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnMessage(std::string_view message) override;

  void BlendAiming(Vec3 stick);
  void BlendRunning(Vec3 stick);
  Sequence CanDamage();
  void Die();

  Ref<RigidBody> rb;
  Ref<PlayerHealth> health;
  Ref<PlayerShooting> shooting;
  MaterialPtr startMaterial;
  Ragdoll ragdoll;
  StrafeBlend blend;
  float forwardInp = 0;
  SmoothTurn turn;
  Quat targetModelRotation = kNoRotation;
  bool canDamage = true;
};

}  // namespace lf
