/*
 * Drives the player from the joystick each frame and handles hits, death and revival. OnFrame sets
 * the velocity and then picks one of two blends: aiming faces the enemy, running faces the stick.
 * Both blends share forwardInp and the target rotation, which lets one take over from the other.
 * Death stops all of this through the dead flag until PlayerRevive clears it.
 */
#include "actors/player/player_controller.h"

#include "actors/player/player_health.h"
#include "actors/weapons/player_shooting.h"
#include "frame/game_controller.h"
#include "frame/global_events.h"
#include "frame/global_ref.h"
#include "frame/parameters.h"
#include "frame/tags.h"
#include "heist/level_manager.h"

namespace lf {
namespace {

constexpr float kTurnSeconds = 0.1f;
constexpr float kAimingBlendScale = 4;
constexpr float kRunningBlendScale = 2;
constexpr float kMeleeDamage = 1;
constexpr float kHitFlashSeconds = 1;
constexpr float kSafeSecondsAfterFlash = 0.5f;

}  // namespace

void PlayerCollisions::OnStart() {
  _gameController = GlobalRef::gameController;
  _playerController = GlobalRef::playerController;
}

void PlayerController::init() {
  GlobalEvents::onInputDown.Listen(*this, &PlayerController::InputDown);
  GlobalEvents::onInputUp.Listen(*this, &PlayerController::InputUp);
  playerCollisionsScript = object().Find<PlayerCollisions>();
}

void PlayerController::OnStart() {
  rb = object().Get<RigidBody>();
  health = object().Find<PlayerHealth>();
  shooting = object().Find<PlayerShooting>();
  // Kept so that the hit flash and the revival can restore the normal look.
  startMaterial = rend->SharedMaterial();
  targetModelRotation = modelHolder->Rotation();
  ragdoll.Gather(*modelHolder);
  anim->SetBool(parameters::kSwimming, false);
  GlobalEvents::playerRevive.Listen(*this, &PlayerController::PlayerRevive);
}

void PlayerController::OnFrame() {
  if (dead) {
    rb->velocity = Vec3(0);
    if (shooting) shooting->currShootableCollisionTarget = nullptr;
    ik->weight = 0;
    weaponsHolder->SetActive(false);
    return;
  }

  const Vec2 direction = canMove ? joystick->Direction() : Vec2(0);
  const Vec3 stick(direction.x, 0, direction.y);
  moving = stick != Vec3(0);
  if (moving && levelManager && levelManager->InTutorial()) levelManager->CompleteMovementTutorial();
  // The vertical speed is carried over, so the stick does not cancel falling.
  rb->velocity = stick * moveSpeed + kUp * rb->velocity.y;

  const bool strafing = aiming && enemyTarget && !swimming;
  if (shooting) shooting->currShootableCollisionTarget = strafing ? enemyTarget : nullptr;
  // Turns towards the rotation chosen in the previous frame, since the blends below set the next
  // one.
  if (canMove) turn.Toward(*modelHolder, targetModelRotation, kTurnSeconds);
  if (strafing) {
    BlendAiming(stick);
  } else {
    BlendRunning(stick);
  }
}

void PlayerController::BlendAiming(Vec3 stick) {
  targetModelRotation = LookRotation(enemyTarget->Position() - modelHolder->Position());
  blend.Strafe(stick, modelHolder->Forward(), transitionSpeed * dt());
  // Converts to the running scale: 0.5 at scale 4 equals 1.0 at scale 2, so running starts from
  // the same pace.
  forwardInp = blend.forward * (kAimingBlendScale / kRunningBlendScale);
  blend.Apply(*anim, kAimingBlendScale, kAimingBlendScale);
}

void PlayerController::BlendRunning(Vec3 stick) {
  const float pace = glm::length(stick);
  StrafeBlend running{forwardInp, blend.side};
  running.Run(pace, transitionSpeed * dt());
  running.Apply(*anim, kRunningBlendScale, kRunningBlendScale);
  forwardInp = running.forward;
  // Aiming takes over from the stick as it is, not from the smoothed pace.
  blend = {pace, running.side};
  // Without input the last rotation stays, as a zero vector gives no direction to face.
  if (moving) targetModelRotation = LookRotation(stick);
}

void PlayerController::OnMessage(std::string_view message) {
  if (message == kTakeDamageMessage) TakeDamage();
}

void PlayerController::TakeDamage() {
  if (canDamage) TakeDamageBullet(kMeleeDamage);
}

// Bullets hurt even during the protected time after a hit, which blocks melee alone. The canDamage
// test here only keeps a second flash from starting over the first.
void PlayerController::TakeDamageBullet(float damage) {
  health->TakeDamage2(damage);
  if (health->health <= 0) {
    Die();
  } else if (canDamage) {
    StartSequence(CanDamage());
  }
}

Sequence PlayerController::CanDamage() {
  canDamage = false;
  rend->SetMaterial(damageMaterial);
  co_await Seconds(kHitFlashSeconds);
  // A player who died during the flash keeps the dead material. Melee stays blocked for 0.5 s
  // more, 1.5 s in total.
  if (!dead) rend->SetMaterial(startMaterial);
  co_await Seconds(kSafeSecondsAfterFlash);
  canDamage = true;
}

void PlayerController::Die() {
  dead = true;
  rend->SetMaterial(deadMaterial);
  // The animator is switched off before the ragdoll goes limp, so that it does not keep posing the
  // bones.
  anim->SetEnabled(false);
  rb->velocity = Vec3(0);
  ragdoll.GoLimp();
  levelManager->FailLevel();
  canDamage = false;
}

// Undoes both Die and what OnFrame does while dead: it also brings back the hand weight and the
// weapons. Health is refilled as well, since at zero it would ignore further hits.
void PlayerController::PlayerRevive() {
  rend->SetMaterial(startMaterial);
  ragdoll.Stiffen();
  canDamage = true;
  anim->SetEnabled(true);
  ik->weight = 1;
  weaponsHolder->SetActive(true);
  dead = false;
  health->ResetHealth();
}

}  // namespace lf
