#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/wall_clock.h"

namespace lf {

class PlayerController;

/// The bonus level's entrance in the hideout, on a trigger. A play is free once the cooldown is
/// over, and costs a rewarded video until then.
class BonusData : public Component {
 public:
  /// The hideout clears this, before anything starts, until the level has been earned.
  bool unlocked = true;

  /// The panel, with the bool "Show", and the text on it.
  Ref<Animator> anim;
  Ref<Label> timeTextPanel;
  /// The entrance's own sign.
  Ref<Label> timeText;
  Ref<Button> playButton;
  Ref<Image> playButtonImage;
  Color avaiableColor;
  Color unavaiableColor;
  /// The panel shows one of these two, chosen as the player walks in.
  Ref<Object> playButtonObject;
  Ref<Object> adButtonObject;
  Ref<Object> adButtonLoading;
  Ref<Object> adButtonLoaded;
  Ref<PlayerController> playerScript;
  Ref<Animator> fade;

  /// Acts once in a visit.
  void StartBonus();
  void WatchRewardedVideo();
  void RewardedVideoCallback(bool complete);

 private:
  void OnStart() override;
  void OnEnter(Collider& other) override;
  void OnLeave(Collider& other) override;
  void OnFrame() override;

  DateTime Now() const;
  Sequence PlayGameIE();

  /// When the cooldown began. Without one it is over.
  std::optional<DateTime> startDate;
  SequenceHandle waitForAd;
  bool isAvailable = false;
  bool started = false;
};

}  // namespace lf
