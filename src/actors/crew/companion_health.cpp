/*
 * Takes damage for a helper and decides when it dies. Melee arrives as a message and goes through
 * TakeDamage, which spaces the hits out and hands on to TakeDamageBullet, where health is lost. A
 * fatal hit and SpecialDie both end in SignalDeath.
 */
#include "actors/crew/companion_health.h"

#include "actors/crew/companion_movement.h"
#include "frame/global_events.h"
#include "frame/keys.h"
#include "frame/tags.h"

namespace lf {
namespace {

constexpr float kMeleeDamage = 1;
constexpr float kSafeSeconds = 1;
constexpr float kBarSeconds = 3;

}  // namespace

void CompanionHealth::OnStart() {
  healthBar->maxValue = healthBar->value = health;
  healthFactor.Hide(*healthBar);
  canDie = prefs().Get(keys::kTutorial) != 0;
  GlobalEvents::playerDead.Listen(*this, &CompanionHealth::PlayerDead);
  GlobalEvents::playerRevive.Listen(*this, &CompanionHealth::PlayerRevive);
}

void CompanionHealth::OnFrame() {
  if (!dead) healthFactor.Step(*healthBar, dt());
}

void CompanionHealth::OnMessage(std::string_view message) {
  if (message == kTakeDamageMessage) TakeDamage();
}

void CompanionHealth::TakeDamage() {
  if (!canTakeDamage || playerDead) return;
  TakeDamageBullet(kMeleeDamage);
  StartSequence(CanTakeDamage());
}

Sequence CompanionHealth::CanTakeDamage() {
  canTakeDamage = false;
  co_await Seconds(kSafeSeconds);
  canTakeDamage = true;
}

void CompanionHealth::TakeDamageBullet(float damage) {
  if (dead || specialHelper) return;
  health -= damage;
  // From 2 health, one melee hit leaves 1 and shows the bar, and the next reaches 0 and signals
  // death without raising onHit. While canDie is false, health can fall below 0 and the helper
  // lives on.
  if (health <= 0 && canDie) return SignalDeath();
  healthBar->value = health;
  healthFactor.ShowFor(kBarSeconds);
  onHit.Raise();
}

void CompanionHealth::SpecialDie() {
  if (!dead && !playerDead) SignalDeath();
}

void CompanionHealth::SignalDeath() {
  // Both components are marked before the event goes out, so its listeners already find the helper
  // dead.
  dead = object().Get<CompanionMovement>().dead = true;
  healthFactor.Hide(*healthBar);
  GlobalEvents::removeCompanion.Raise(object());
}

}  // namespace lf
