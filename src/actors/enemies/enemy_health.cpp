/*
 * Sets an enemy's health as seconds of fire times damage per second, and carries it from the first
 * hit to death. SetHealth and SetHealthFinal serve spawned enemies, while a placed enemy gets its
 * health in OnStart. TakeDamage is the one way to lose health: it wakes the enemy and its group,
 * and at zero hands over to EnemyMovement::Die.
 */
#include "actors/enemies/enemy_health.h"

#include <algorithm>

#include "actors/enemies/enemy_movement.h"
#include "frame/global_events.h"
#include "heist/level_manager.h"

namespace lf {
namespace {

constexpr float kBarSeconds = 3;
constexpr float kReviveBlastRadius = 5;

// Health grows over the first maps, or with the first helpers to kill, from x to y.
constexpr int kRampSteps = 3;
constexpr Vec2 kPlacedFactor{0.8f, 1.3f};
constexpr Vec2 kWaveFactor{0.8f, 1.2f};
constexpr Vec2 kFinalSeconds{0.8f, 10};

// Steps past the ends count as the ends: a placed enemy has the factor 0.8 on map 0, and 1.3 from
// map 3 on.
float Ramp(int step, Vec2 range) {
  const auto clamped = static_cast<float>(std::clamp(step, 0, kRampSteps));
  return Util::IntervalShift::Shift(clamped, 0, kRampSteps, range.x, range.y);
}

}  // namespace

void EnemyHealth::OnStart() {
  enemy = object().Get<EnemyMovement>();
  barShow.Hide(*healthBar);
  GlobalEvents::removeCompanion.Listen(*this, &EnemyHealth::ResetHealthFinal);
  GlobalEvents::playerRevive.Listen(*this, &EnemyHealth::PlayerRevive);
  // A spawned enemy already has its health, which must not be overwritten. The listeners come
  // before this return because those enemies need them too.
  if (setHealth) return;
  const LevelManager& levelManager = *LevelManager::In(world());
  Rescale(Ramp(levelManager.fakeMap, kPlacedFactor) * levelManager.zone.DPS * secondsToKill);
}

void EnemyHealth::OnFrame() {
  if (!dead) barShow.Step(*healthBar, dt());
}

void EnemyHealth::Rescale(float newMax, float share) {
  setHealth = true;
  healthBar->maxValue = maxHealth = newMax;
  healthBar->value = health = newMax * share;
}

void EnemyHealth::SetHealth(int /*level*/, int mapFake, float dps) {
  Rescale(Ramp(mapFake, kWaveFactor) * secondsToKill * dps);
}

void EnemyHealth::SetHealthFinal(float damage2, float fireRate2, int toKill2) {
  toKill = toKill2;
  finalDps = ZoneData::Dps(damage2, fireRate2);
  Rescale(FinalHealth());
}

float EnemyHealth::FinalHealth() const { return Ramp(toKill, kFinalSeconds) * finalDps; }

void EnemyHealth::ResetHealthFinal(Object& /*helper*/) {
  // Placed and wave enemies have 0 here and so ignore the event.
  if (toKill <= 0) return;
  --toKill;
  // The share of health is kept: 30 of 40 becomes 15 of 20. As the ramp is capped at 3, going from
  // 5 to 4 left to kill changes nothing; the maximum first drops from 3 to 2.
  Rescale(FinalHealth(), health / maxHealth);
}

void EnemyHealth::TakeDamage(float damage) {
  if (dead) return;
  enemy->Activate();
  if (auto* group = object().Parent() ? object().Parent()->Find<EnemiesHolder>() : nullptr) {
    // The group is woken before the enemy leaves it, as the parent is the only link to it. Later
    // hits find no holder and skip this.
    group->ActivateEnemies();
    object().SetParent(nullptr);
  }

  health -= damage;
  healthBar->value = health;
  if (health > 0) {
    barShow.ShowFor(kBarSeconds);
    onHit.Raise();
    return;
  }
  // Set before anything is raised, so that damage dealt in answer to these events returns at once.
  dead = true;
  barShow.Hide(*healthBar);
  col->SetEnabled(false);
  GlobalEvents::removeEnemy.Raise(object());
  enemy->Die();
}

void EnemyHealth::PlayerRevive() {
  // Health never exceeds the maximum, so twice that kills whatever is in range, through the usual
  // path of a death.
  if (Distance(object().Position(), enemy->player->Position()) <= kReviveBlastRadius)
    TakeDamage(2 * maxHealth);
}

}  // namespace lf
