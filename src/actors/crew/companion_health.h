#pragma once

#include "actors/body/health_bar.h"
#include "engine/scene/event.h"

namespace lf {

class CompanionMovement;

/// A helper's health. At zero it only signals the death; `CompanionMovement` acts it out.
class CompanionHealth : public Component {
 public:
  Ref<Slider> healthBar;

  float health = 2;
  /// Immune to all damage.
  bool specialHelper = false;
  /// For the looks: a hit that it survives.
  Event<> onHit;

  /// Melee: one point, and ignored for a second after each hit.
  void TakeDamage();
  void TakeDamageBullet(float damage);
  /// The special helper's time is up.
  void SpecialDie();
  void PlayerDead() { playerDead = true; }
  void PlayerRevive() { playerDead = false; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnMessage(std::string_view message) override;

  Sequence CanTakeDamage();
  void SignalDeath();

  BarTimer healthFactor;
  bool canTakeDamage = true;
  bool canDie = true;
  bool dead = false;
  bool playerDead = false;
};

}  // namespace lf
