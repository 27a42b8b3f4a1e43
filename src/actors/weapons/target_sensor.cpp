/*
 * Keeps the enemies inside a trigger in a list and hands the nearest to the player or helper that
 * owns the sensor. Enemies drop out on leaving or through the removal event, and both paths end in
 * the same erase.
 */
#include "actors/weapons/target_sensor.h"

#include "actors/crew/companion_movement.h"
#include "actors/player/player_controller.h"
#include "frame/global_events.h"
#include "frame/tags.h"

namespace lf {

void TargetSensor::OnStart() {
  GlobalEvents::removeEnemy.Listen(*this, &TargetSensor::RemoveShootableFromEnemiesInRange);
}

void TargetSensor::OnEnter(Collider& other) {
  Object& body = other.object();
  if (body.tag == tags::kEnemy && !Contains(enemiesInRange, body)) enemiesInRange.emplace_back(body);
}

void TargetSensor::OnLeave(Collider& other) { RemoveShootableFromEnemiesInRange(other.object()); }

void TargetSensor::RemoveShootableFromEnemiesInRange(Object& enemy) {
  std::erase(enemiesInRange, Ref(enemy));
}

void EnemyDetector::OnStart() {
  // The override replaces the base's start, so without this call removed enemies would stay
  // listed.
  TargetSensor::OnStart();
  playerController = player->Get<PlayerController>();
}

void EnemyDetector::OnFrame() {
  object().SetPosition(player->Position());
  Aim(*playerController);
}

void CEnemyDetector::OnStart() {
  TargetSensor::OnStart();
  playerController = companion->Get<CompanionMovement>();
}

void CEnemyDetector::OnFrame() {
  // While a painting is carried, the helper keeps its last aim and target.
  if (!playerController->carryingPainting) Aim(*playerController);
}

}  // namespace lf
