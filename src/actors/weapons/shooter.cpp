#include "actors/weapons/shooter.h"

#include <algorithm>

#include "actors/enemies/enemy_health.h"
#include "actors/weapons/tracer.h"
#include "engine/physics/physics.h"
#include "frame/global_events.h"
#include "frame/keys.h"
#include "frame/sound_controller.h"

namespace lf {

// The interval is worked out in double, so that the level that reaches the floor meets it exactly, and a
// shot does not come a frame late.
void Shooter::Upgrade(double intervalPerLevel, float damagePerLevel) {
  const double interval = fireRate - intervalPerLevel * prefs().Get(keys::kFireRateFake);
  fireRate = static_cast<float>(std::max(interval, static_cast<double>(kShortestInterval)));
  damage += damagePerLevel * static_cast<float>(prefs().Get(keys::kDamageFake));
}

void Shooter::Arm() {
  fireFactor = fireRate;
  GlobalEvents::onGameEnd.Listen(*this, &Shooter::OnEndGame);
}

bool Shooter::Reload() {
  if (endGame) return false;
  fireFactor -= dt();
  return fireFactor <= 0;
}

bool Shooter::Sees(const Object& target) const {
  const Vec3 line = target.Position() - object().Position();
  return !world().Service<Physics>().Raycast(object().Position(), Normalized(line), glm::length(line), layer);
}

void Shooter::ShootEnemy(Object& target) {
  Fire<Bullet>(target);
  PlayVariedSound(SoundType::Shoot);
  if (auto* health = target.Find<EnemyHealth>()) health->TakeDamage(damage);
}

}  // namespace lf
