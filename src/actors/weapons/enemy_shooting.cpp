/*
 * Collects the player and the helpers that enter the trigger, and shoots at the closest one when
 * the timer has run out and the line of sight is clear. Damage is settled before the tracer
 * starts, so the tracer decides nothing. A body leaves the list when it leaves the trigger or when
 * the event for a removed companion names it.
 */
#include "actors/weapons/enemy_shooting.h"

#include "actors/crew/companion_health.h"
#include "actors/crew/companions_manager.h"
#include "actors/enemies/enemy_movement.h"
#include "actors/player/player_controller.h"
#include "actors/weapons/tracer.h"
#include "frame/global_events.h"
#include "frame/settings.h"
#include "frame/tags.h"

namespace lf {
namespace {

constexpr float kDamage = 0.1f;
constexpr float kChanceToHitPlayer = 0.7f;

}  // namespace

void EnemyShooting::OnStart() {
  damage = kDamage;
  cManager = CompanionsManager::In(world());
  Arm();
  GlobalEvents::removeCompanion.Listen(*this, &EnemyShooting::RemoveEnemy);
}

void EnemyShooting::OnEnter(Collider& other) {
  Object& body = other.object();
  const bool thief = body.tag == tags::kPlayer || body.tag == tags::kCompanion;
  if (thief && !Contains(enemies, body)) enemies.emplace_back(body);
}

void EnemyShooting::OnLeave(Collider& other) { RemoveEnemy(other.object()); }

void EnemyShooting::RemoveEnemy(Object& t) { std::erase(enemies, Ref(t)); }

Object* EnemyShooting::FindClosest() const {
  return LowestScoring(enemies, [this](const Object& thief) {
    // A helper that the manager does not list scores infinity, so it never beats the player or a
    // listed helper.
    const bool busy = thief.tag == tags::kCompanion && !Contains(cManager->companions, thief);
    return busy ? kInfinity : Distance(thief.Position(), object().Position());
  });
}

void EnemyShooting::OnFrame() {
  if (companion->dead || !Reload()) return;
  Object* enemyTarget = FindClosest();
  if (!enemyTarget || !Sees(*enemyTarget)) return;
  if (Hit(*enemyTarget)) companion->Activate();
  Fire<EnemyBullet>(*enemyTarget);
  VibrationsController::VibrateTiny(world());
}

bool EnemyShooting::Hit(Object& target) {
  if (auto* helper = target.Find<CompanionHealth>()) {
    helper->TakeDamageBullet(damage);
    return true;
  }
  // A draw of 0.5 hits and 0.8 misses. A miss still fires a tracer but does not activate the
  // gunner.
  if (random().Value() > kChanceToHitPlayer) return false;
  target.Get<PlayerController>().TakeDamageBullet(damage);
  return true;
}

}  // namespace lf
