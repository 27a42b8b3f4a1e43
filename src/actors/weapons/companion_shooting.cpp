/*
 * Arms a helper's gun with its upgrades, then fires at the enemy its helper aims at.
 */
#include "actors/weapons/companion_shooting.h"

#include "actors/crew/companion_movement.h"
#include "frame/settings.h"

namespace lf {
namespace {

constexpr double kIntervalPerLevel = 0.025;
constexpr float kDamagePerLevel = 0.08f;
constexpr float kSpecialHelperDamage = 2;

}  // namespace

void CompanionShooting::OnStart() {
  Upgrade(kIntervalPerLevel, kDamagePerLevel);
  // Follows the upgrade, so bought damage is doubled too: five levels give (1 + 0.4) * 2 = 2.8.
  if (specialHelper) damage *= kSpecialHelperDamage;
  Arm();
}

void CompanionShooting::OnFrame() {
  // The timer comes last, so it stands still while the helper carries.
  if (companion->dead || companion->playerDead || companion->Carrying() || !Reload()) return;
  Object* target = companion->enemyTarget.Get();
  if (!companion->aiming || companion->pickPainting || !target || !Sees(*target)) return;
  ShootEnemy(*target);
  VibrationsController::VibrateTiny(world());
}

}  // namespace lf
