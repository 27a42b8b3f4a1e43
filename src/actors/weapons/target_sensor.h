#pragma once

#include "actors/body/nearest.h"

namespace lf {

class CompanionMovement;
class PlayerController;

/// Keeps the list of the enemies inside the trigger on its object.
class TargetSensor : public Component {
 public:
  void RemoveShootableFromEnemiesInRange(Object& enemy);

 protected:
  void OnStart() override;

  /// Points `actor` at the enemy nearest to it. With none in range it stops aiming.
  template <class Actor>
  void Aim(Actor& actor) const {
    Object* nearest = Nearest(enemiesInRange, actor.object().Position());
    actor.aiming = nearest != nullptr;
    if (nearest) actor.enemyTarget = nearest;
  }

 private:
  void OnEnter(Collider& other) override;
  void OnLeave(Collider& other) override;

  ObjectList enemiesInRange;
};

/// The player's sensor, which keeps its object at the player's position.
class EnemyDetector : public TargetSensor {
 public:
  static inline Ref<EnemyDetector> instance;

  Ref<Object> player;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnFrame() override;

  Ref<PlayerController> playerController;
};

/// A helper's sensor, which the helper carries.
class CEnemyDetector : public TargetSensor {
 public:
  Ref<Object> companion;

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<CompanionMovement> playerController;
};

}  // namespace lf
