#pragma once

#include "actors/body/health_bar.h"

namespace lf {

class LevelManager;

/// The player's health, its bar and its sounds. `PlayerController` decides what counts as a hit.
class PlayerHealth : public Component {
 public:
  /// Before the health upgrade is added.
  float maxHealth = 2;
  Ref<Slider> healthBar;

  float health = 0;

  void TakeDamage2(float damage);
  void ResetHealth();
  void EndBattle(bool won);

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<LevelManager> manager;
  BarTimer healthBarTime;
  bool canDie = true;
};

}  // namespace lf
