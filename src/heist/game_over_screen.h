#pragma once

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace lf {

class CompanionsManager;
class LevelManager;

/// The result of an escape that left something behind: it counts the take up and offers to double it.
/// It starts when the escape activates its object.
class GameOverScreen : public Component {
 public:
  Ref<LevelManager> levelManager;
  Ref<CompanionsManager> companionsManager;
  Ref<Image> icon;
  Ref<Label> collectedItemsText;
  /// Covers the part of the bar that is not yet full. Its x scale runs from -1 to 0.
  Ref<Object> fillRect;
  /// The bar's marker, and its x at either end.
  Ref<Widget> line;
  float startPosLineX = 0;
  float endPosLineX = 0;
  /// The lower part, which fades in after the count.
  Ref<Group> cg;
  Ref<Label> rewardText;
  Ref<Object> ad;
  Ref<Label> doubleMoneyText;
  Ref<Object> adButtonLoading;
  Ref<Object> adButtonLoaded;

  void WatchRewardedVideo();
  void GoBackToHideout();

 private:
  void OnStart() override;
  void OnFrame() override;

  void CountOne();
  void ShowCount();
  void RewardedVideoCallback(bool complete);
  Sequence StartDelay();
  Sequence ShowLowerPart();
  Sequence WaitForAdCor();
  Sequence OnAddSuccess();

  int totalItems = 0;
  int goalCollectedItems = 0;
  int currentCollectedItems = 0;
  float currentPercent = 0;
  /// Since the last step of the count, on a slowed clock.
  float currTime = 0;
  bool shouldUpdate = false;
  bool finished = false;
};

}  // namespace lf
