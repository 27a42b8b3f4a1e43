#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/global_ref.h"
#include "frame/start_order.h"

namespace lf {

struct BonusMapData {
  /// Inactive until it is chosen. The children of its child 1 are its loot, of which there is some.
  Ref<Object> map;
  float alarmTime = 60;
};

/// Runs the bonus level: a solo grab against the clock, which ends with the last piece of loot or
/// with a catch. Either way the take is kept.
class BonusManager : public Component {
 public:
  /// Played in turn, one each visit.
  std::vector<BonusMapData> maps;
  Ref<NavSurface> navmesh;
  Ref<PlayerController> pController;
  Ref<Animator> fade;

  /// The intro shows the first and then the second.
  Ref<Object> firstTimer;
  Ref<Object> secondTimer;
  Ref<Label> bigTimerText;
  Ref<Label> timerText;
  /// Shown on the very first visit, a page at a time.
  Ref<Object> explanation;
  std::vector<Ref<Object>> explanationPanels;

  Ref<Label> moneyText;
  Prefab moneyShower;
  Ref<Object> moneyContainer;
  Ref<Image> progressBar;
  Ref<Label> progressBarText;
  Ref<Animator> progressBarAnim;

  /// For a catch: the light with its bool "Alarm", the banner and the overlay.
  Ref<Animator> lightAnim;
  Ref<Animator> alarmUI;
  Ref<Object> completeLevelUI;
  /// For a win.
  Ref<ParticleSystem> particles;
  /// For both endings.
  Ref<Animator> moneyTakenAnim;
  Ref<Label> stolenMoneyText;
  Ref<Animator> escapeButton;

  /// Seconds left.
  float timer = 60;

  bool Ended() const { return ended; }
  /// A piece of loot has been taken.
  void ExportMoney(double amount);
  /// The player has been caught.
  void Lock();
  void ContinueExplanation();
  /// Goes home.
  void EndLevel();

 private:
  void OnCreate() override;
  int StartOrder() const override { return kStartOrderSceneController; }
  void OnStart() override;
  void OnFrame() override;

  void SetMoney();
  void ShowTake();
  void CloseExplanation();
  Sequence StartGame();
  Sequence ShowEscape();
  Sequence FadeOut();

  size_t mapIndex = 0;
  size_t explanationIndex = 0;
  double moneyExported = 0;
  int moneyCount = 0;
  int allMoney = 0;
  SequenceHandle intro;
  bool twoTimesMoney = false;
  /// The countdown runs.
  bool startCount = false;
  bool ended = false;
  bool endedLevel = false;
};

}  // namespace lf
