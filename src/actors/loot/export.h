#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace lf {

class CompanionMovement;
class CompanionsManager;
class LevelManager;

/// The export zone, a trigger. Standing in it sends the carriers to the truck. It also decides when
/// the escape is offered, and switches the signs.
class Export : public Component {
 public:
  /// Seconds of standing that a hand-over takes, before the stealing-speed upgrade.
  float timeToSteal = 1.5f;
  Ref<Slider> stealSlider;
  /// Its bool "Exporting" is set while the timer fills.
  Ref<Animator> anim;
  Ref<Animator> escapeBtn;
  Ref<Object> stealSign;
  Ref<Object> escapeSign;
  /// Shown when the escape is offered because every helper is dead.
  Ref<Object> companionsDead;
  /// These two are optional.
  Ref<Object> fightSign;
  Ref<Animator> arrowAnim;

  bool standingOnSteal = false;

  void Over() { over = true; }
  /// Some carrier has not yet been sent to the truck.
  bool CheckExport() const;
  /// Every helper is free again.
  bool Deposited() const;
  /// Calls back the helpers that are taking a painting to the truck.
  void StopExport();

 private:
  void OnStart() override;
  void OnStay(Collider& other) override;
  void OnLeave(Collider& other) override;
  void OnFrame() override;

  std::vector<CompanionMovement*> Helpers() const;
  bool CrewMayLeave() const;
  bool FinalBattle() const;
  void OfferEscape();
  void FillTimer();
  void DrainTimer();
  void SwitchSigns();

  Ref<CompanionsManager> cManager;
  Ref<LevelManager> levelManager;
  int fakeMap = 0;
  float stealTime = 0;
  bool stealing = false;
  bool over = false;
};

}  // namespace lf
