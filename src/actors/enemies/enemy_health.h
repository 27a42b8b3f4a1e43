#pragma once

#include "actors/body/health_bar.h"
#include "engine/scene/event.h"

namespace lf {

class EnemyMovement;

/// An enemy's health. It is measured in seconds of the map's reference fire, so that a kill takes
/// about as long on every map.
class EnemyHealth : public Component {
 public:
  float secondsToKill = 2;
  Ref<Slider> healthBar;
  /// The tagged collider, which is switched off at death.
  Ref<Collider> col;

  float maxHealth = 5;
  float health = 0;
  /// For the looks: a hit that it survives.
  Event<> onHit;

  void TakeDamage(float damage);
  /// For a wave enemy, before it starts.
  void SetHealth(int level, int mapFake, float dps);
  /// For an enemy of the final battle, before it starts. It is tougher the more helpers it is after.
  void SetHealthFinal(float damage2, float fireRate2, int toKill2);
  /// A helper has died: a final enemy has one less to kill, and weakens to match.
  void ResetHealthFinal(Object& helper);
  /// Clears the ground around a revived player.
  void PlayerRevive();

 private:
  void OnStart() override;
  void OnFrame() override;

  /// Sets the maximum, and the health to `share` of it.
  void Rescale(float newMax, float share = 1);
  float FinalHealth() const;

  Ref<EnemyMovement> enemy;
  BarTimer barShow;
  bool dead = false;
  bool setHealth = false;
  int toKill = 0;
  float finalDps = 0;
};

}  // namespace lf
