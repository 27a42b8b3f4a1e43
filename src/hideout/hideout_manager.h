#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "frame/global_ref.h"
#include "frame/level_info.h"
#include "frame/start_order.h"
#include "platform/device.h"

namespace lf {

class ABTesting;
class BonusData;
class MapMovement;
class UpgradeData;

/// Runs a visit to the hideout: names the next map, guides the first visit, presents what has been
/// unlocked, asks for a rating, and starts the heist.
class HideoutManager : public Component {
 public:
  using LevelInfo = lf::LevelInfo;

  /// Only a normal heist can be started.
  enum class GameType { normalHeist, gangWar, soloHeist, assassinationHeist };

  struct TownInfo {
    /// Its child 1 holds a slot for each map. A slot is a button whose child 0 marks the next map,
    /// and whose child 1 holds the badges "not yet tried" and "completed".
    Ref<Object> uiHolder;
  };

  static constexpr int kMapsPerTown = 5;
  /// The index in `unlockCams` of the view of the bonus door.
  static constexpr size_t kBonusCamera = 4;

  Ref<Animator> truckAnim;
  Ref<CompanionsManager> cManager;
  Ref<Animator> fade;
  /// Points the way to the truck until play is pressed.
  Ref<Object> arrow;
  Ref<Label> levelText;
  Ref<Label> levelName;
  Ref<Label> levelDescription;
  Ref<Image> levelIcon;
  /// One for each map.
  std::vector<LevelInfo> levels;
  Ref<Object> player;
  /// In the order in which they are presented.
  std::vector<Ref<UpgradeData>> upgrades;
  MaterialPtr darkMaterial;
  /// One for each shop, and then the bonus door's.
  std::vector<Ref<Object>> unlockCams;
  Ref<BonusData> bData;
  /// The first visit's pointers: at the helpers' shop, and at the play position.
  std::vector<Ref<Animator>> arrows;
  Ref<Object> rateScreen;

  // The town map, which takes the play panel's place in one version of the game.
  /// Its animator has the state "ShowMap".
  Ref<Object> mapScreen;
  Ref<Group> playCanvasGroup;
  Ref<Animator> playButton2;
  Ref<Image> normalPlayBackground;
  Ref<Object> normalMapInfo;
  Ref<Object> normalMapPlay;
  Ref<Object> newMapButton;
  std::vector<TownInfo> towns;
  Ref<Object> townsHolder;
  Ref<Object> mapInfo;
  Ref<MapMovement> mapMovement;
  Ref<Label> missionTypeText;
  Ref<Label> mapNameForMap;
  Ref<Image> mapIconForMap;

  /// This is the first visit, on which play is withheld until a helper has been bought.
  bool tutorial = false;
  /// 1 once that helper has been bought.
  int tutorialIndex = 0;

  static HideoutManager& In(World& world);

  void Rated(bool status);
  void ShowNext();
  void PlayGame(Animator& playButton);
  void ClosePlay(Animator& playButton);
  /// Starts the game over. The money is kept.
  void ResetProgress();

  void OpenMap();
  void CloseMap();
  /// `type` is a `GameType`.
  void OpenMapInfo(int type);
  void CloseMapInfo();
  void PlayFromMap();

 private:
  int StartOrder() const override { return kStartOrderSceneController; }
  void OnCreate() override;
  void OnStart() override;

  bool BonusEarned() const;
  void PresentShops();
  void ShowLocked(const UpgradeData& upgrade) const;
  void LayOutForVersion();
  void ShowTown();
  void SetMapOpen(bool open);

  Sequence ShowUnlocks();
  Sequence ShowRate();
  Sequence ShowAndroidRate();
  Sequence PlayGameIE();

  Ref<PlayerController> pController;
  Ref<ABTesting> abTesting;
  /// The camera is on its tour of the stalls that this visit opens.
  bool touring = false;
  /// The views of what this visit presents.
  std::vector<Ref<Object>> cams;
  std::optional<ReviewFlow::Info> _playReviewInfo;
  int mapIndex = 0;
  int mapFake = 0;
  int attempt = 0;
  int gameType = 0;
  bool started = false;
};

}  // namespace lf
