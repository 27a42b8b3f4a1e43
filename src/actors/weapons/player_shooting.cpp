/*
 * Sets up the player's gun from the bought levels and a running weapon boost, then fires at the
 * target it has been given. Each frame the timer, the target, the line of sight and the angle must
 * all allow the shot.
 */
#include "actors/weapons/player_shooting.h"

#include <algorithm>

#include "frame/boost_timer.h"
#include "frame/global_events.h"
#include "frame/keys.h"
#include "frame/settings.h"

namespace lf {
namespace {

constexpr double kIntervalPerLevel = 0.04;
constexpr float kDamagePerLevel = 0.15f;
constexpr float kBetterDamage = 1.5f;
constexpr float kBetterInterval = 0.5f;
constexpr float kBetterMuzzleZ = 1.5f;

}  // namespace

void PlayerShooting::OnStart() {
  Upgrade(kIntervalPerLevel, kDamagePerLevel);
  if (BoostTimer::Resume(world(), keys::kBetterWeaponTimer)) {
    ChangeWeapon();
    Object& muzzle = *muzzleFlash->object().Parent();
    muzzle.SetLocalPosition({muzzle.LocalPosition().x, muzzle.LocalPosition().y, kBetterMuzzleZ});
    damage *= kBetterDamage;
    // Halving can pass the floor: ten levels bring 0.5 down to 0.1, and half of that is raised to
    // 0.1 again.
    fireRate = std::max(fireRate * kBetterInterval, kShortestInterval);
  }
  // Copies the fire rate into the timer, so it must follow the changes above.
  Arm();
  GlobalEvents::changeWeapon.Listen(*this, &PlayerShooting::ChangeWeapon);
}

void PlayerShooting::OnFrame() {
  Object* target = currShootableCollisionTarget.Get();
  // The timer is asked first, so it also runs down without a target.
  if (!Reload() || !target || !Sees(*target)) return;
  const float currentAngleToEnemy =
      SignedAngle(object().Child(0).Forward(), target->Position() - muzzleFlash->object().Position());
  if (currentAngleToEnemy >= minimalAngleToEnemyToStartShooting) return;
  ShootEnemy(*target);
  VibrationsController::VibrateSoft(world());
}

void PlayerShooting::ChangeWeapon() {
  ak->SetActive(false);
  m249->SetActive(true);
}

void PlayerShooting::RemoveCurrTarget(Object& shootableCollT) {
  if (currShootableCollisionTarget == shootableCollT) currShootableCollisionTarget = nullptr;
}

}  // namespace lf
