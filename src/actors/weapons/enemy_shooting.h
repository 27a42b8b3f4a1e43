#pragma once

#include "actors/body/nearest.h"
#include "actors/weapons/shooter.h"

namespace lf {

class CompanionsManager;
class EnemyMovement;

/// A gunner's gun and sensor in one: its object carries the trigger that is its range.
class EnemyShooting : public Shooter {
 public:
  /// The gunner that holds it.
  Ref<EnemyMovement> companion;

  void RemoveEnemy(Object& t);
  /// The nearest of the player and the free helpers in range, or null.
  Object* FindClosest() const;

 private:
  void OnStart() override;
  void OnEnter(Collider& other) override;
  void OnLeave(Collider& other) override;
  void OnFrame() override;

  /// False for a miss.
  bool Hit(Object& target);

  Ref<CompanionsManager> cManager;
  ObjectList enemies;
};

}  // namespace lf
