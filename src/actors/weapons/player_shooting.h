#pragma once

#include "actors/weapons/shooter.h"

namespace lf {

/// The player's gun. It aims along its object's first child.
class PlayerShooting : public Shooter {
 public:
  static inline Ref<PlayerShooting> instance;

  /// Degrees to the right within which it fires. Anything to the left is fair game.
  float minimalAngleToEnemyToStartShooting = 20;
  /// The standard and the better gun's models.
  Ref<Object> ak;
  Ref<Object> m249;

  /// Written by the `PlayerController` in every frame.
  Ref<Object> currShootableCollisionTarget;

  /// Shows the better gun. Its numbers apply from the next scene, through the boost's stamp.
  void ChangeWeapon();
  void RemoveCurrTarget(Object& shootableCollT);

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace lf
