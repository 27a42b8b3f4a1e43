/*
 * Keeps the player's health and its bar, which appears for a while after a hit. PlayerController
 * passes damage in and then reads health to decide whether the player dies.
 */
#include "actors/player/player_health.h"

#include "frame/global_events.h"
#include "frame/keys.h"
#include "frame/sound_controller.h"
#include "heist/level_manager.h"

namespace lf {
namespace {

constexpr float kHealthPerLevel = 0.2f;
constexpr float kBarSeconds = 2;

}  // namespace

void PlayerHealth::OnStart() {
  manager = world().Find<LevelManager>();
  // Level 1 adds nothing and level 4 adds 0.6. This precedes the bar's maximum and the refill,
  // which both use the result.
  maxHealth += static_cast<float>(prefs().Get(keys::kHealth) - 1) * kHealthPerLevel;
  healthBar->maxValue = maxHealth;
  ResetHealth();
  healthBarTime.Hide(*healthBar);
  canDie = prefs().Get(keys::kTutorial) != 0;
}

void PlayerHealth::OnFrame() { healthBarTime.Step(*healthBar, dt()); }

void PlayerHealth::TakeDamage2(float damage) {
  // Hits after the escape, or once health has run out, do nothing, so the death event is not
  // raised again before a refill.
  if (manager->escaped || health <= 0) return;
  health -= damage;
  healthBar->value = health;
  healthBarTime.ShowFor(kBarSeconds);
  PlayVariedSound(SoundType::Hit);
  if (health > 0 || !canDie) return;

  health = 0;
  healthBarTime.Hide(*healthBar);
  GlobalEvents::playerDead.Raise();
  GlobalRef::soundController->StopMusic();
  PlayVariedSound(SoundType::Death);
}

void PlayerHealth::ResetHealth() {
  health = maxHealth;
  healthBar->value = health;
}

void PlayerHealth::EndBattle(bool won) {
  if (won) ResetHealth();
}

}  // namespace lf
