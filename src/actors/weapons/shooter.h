#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/render/particle_system.h"
#include "frame/layers.h"
#include "frame/object_pool.h"

namespace lf {

/// What every gun has: a fire timer, a line of sight from its object, and a flash with a tracer.
/// A shot does its damage at once.
class Shooter : public Component {
 public:
  /// Seconds between shots, and the damage of each, before upgrades.
  float fireRate = 0.5f;
  float damage = 1;
  /// Its position is the muzzle.
  Ref<ParticleSystem> muzzleFlash;
  /// What blocks the line of sight.
  LayerMask layer = MaskOf(layers::kWall);

  void OnEndGame() { endGame = true; }

 protected:
  static constexpr float kShortestInterval = 0.1f;

  /// Applies the bought levels of fire rate and damage.
  void Upgrade(double intervalPerLevel, float damagePerLevel);
  /// The last step of a gun's start: its first shot comes one interval later.
  void Arm();
  /// Runs the fire timer for this frame. False until it has run out, and once the heist has ended.
  bool Reload();
  bool Sees(const Object& target) const;

  template <class TracerType>
  void Fire(Object& target) {
    fireFactor = fireRate;
    muzzleFlash->Play();
    GenericObjectPool<TracerType>::instance()->Get().Init(muzzleFlash->object().Position(), target);
  }
  /// The shot of the player or a helper.
  void ShootEnemy(Object& target);

 private:
  float fireFactor = 0;
  bool endGame = false;
};

}  // namespace lf
