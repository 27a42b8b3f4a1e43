#pragma once

#include <string>
#include <vector>

#include "actors/body/nearest.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "frame/global_ref.h"
#include "frame/level_info.h"
#include "frame/process_state.h"
#include "frame/start_order.h"
#include "heist/level_data.h"
#include "heist/zone_data.h"

namespace lf {

class EnemySpawner;
class GameOverScreen;
class MapLayout;
class NavSurface;
class ParticleSystem;

/// Runs one heist, or the tutorial, from its start to the way back to the hideout. Each group of
/// operations below has its own file, level_manager_*.cpp.
class LevelManager : public Component {
 public:
  // The world.
  std::vector<LevelData> levels;
  /// Both are indexed like "Map".
  std::vector<Sprite> mapIcons;
  std::vector<LevelInfo> levelNames;
  Ref<Object> truck;
  Ref<Object> player;
  Ref<PlayerController> playerController;
  Ref<CompanionsManager> cManager;
  Ref<EnemySpawner> enemySpawner;
  /// Moved to the map's steal position, with the export zone.
  Ref<Object> steal;
  /// The parent of the six spawn points.
  Ref<Object> enemySPositions;
  Ref<NavSurface> navmesh;
  Ref<NavSurface> companionsNavmesh;
  Ref<Animator> lightAnim;
  Ref<ParticleSystem> confetti;
  /// Optional: the count on a sign in the level.
  Ref<Label> imagesStolenText;

  // The heads-up display.
  Ref<Animator> fade;
  Ref<Object> firstTimer;
  Ref<Object> secondTimer;
  Ref<Label> bigTimerText;
  Ref<Label> timerText;
  Ref<Object> helperGameObject;
  Ref<Label> helperCountText;
  Ref<Animator> progressBarAnim;
  Ref<Image> progressBar;
  Ref<Label> progressBarText;
  Ref<Animator> waveIncoming;
  Ref<Label> time;
  Ref<Slider> waveTimeSlider;
  Ref<Animator> waveCompleted;
  Ref<Animator> locked;
  Ref<Animator> finalEnemiesBarAnim;
  Ref<Slider> finalEnemiesBar;

  // The screens that end a heist.
  Ref<GameOverScreen> gameOverScreen;
  Ref<Object> newZone;
  Ref<Image> mapIconImage;
  Ref<Label> levelNameText;
  Ref<Label> helpersLeftText;
  /// A row of icons, each a `Canvas` whose first child carries the `Image`.
  Ref<Object> deadUIHolder;
  Prefab playerUIElement;
  Prefab helperUIElement;
  Ref<Object> reviveAdWindow;
  Ref<Image> reviveAdFill;
  Ref<Object> deathScreen;
  Ref<Label> deathScreenTaken;
  Ref<Label> deathScreenMoney;
  Ref<Label> deathScreenMoneyDouble;
  Ref<Object> deathScreenAdButton;
  Ref<Object> adButtonLoadingDeathScreen;
  Ref<Object> adButtonLoadedDeathScreen;

  // The tutorial.
  enum TutorialStep { MoveStep, GrabStep, DeliverStep, FightStep, LastStealStep, EscapeStep };
  enum TutorialHand { FirstPaintingHand, SecondPaintingHand, ExportHand, EnemiesHand };
  Ref<Object> tutorialScreen;
  /// One for each step.
  ObjectList tutorialPanels;
  std::vector<Ref<Animator>> hands;
  ObjectList tutorialPaintings;
  ObjectList tutorialEnemies;
  int tutorialTargetEnemyDead = 4;
  Ref<Object> tutorialBarrier;

  // The state that the actors read.
  /// The saved "Tutorial", so 0 while this is the tutorial.
  int tutorial = 1;
  int tutorialIndex = MoveStep;
  /// The first map's guide is on.
  bool secondTutorial = false;
  /// Maps completed before this heist.
  int fakeMap = 0;
  int attempt = 0;
  ZoneData zone;
  /// Seconds until the alarm.
  float timer = 60;
  ObjectList valuables;
  int paintingCount = 0;
  int imagesStolen = 0;
  /// Valuables lost with their carriers.
  int destroyedPaintings = 0;
  int finalEnemyCount = 0;
  bool canExport = true;
  /// The alarm has gone off.
  bool gameOver = false;
  bool stolenAll = false;
  bool finalBattle = false;
  /// Over, by escape or by death. A revive clears it.
  bool escaped = false;
  bool reviveAdActive = false;
  bool levelCompleted = false;

  /// Null in a scene that is not a heist.
  static LevelManager* In(World& world);

  bool InTutorial() const { return tutorial == 0; }
  /// The money has been saved: the clock stands, and nothing more is counted.
  bool Settled() const { return settled; }

  /// Moves the truck, the player, the crew, the export zone and the spawn points to the map's marks.
  void PlaceOnMap(const MapLayout& map);

  // Waves.
  void EndWave();
  /// False once only statues are left that are too heavy for the crew.
  bool CheckIfAllPickable() const;

  // Escape.
  /// Counts a valuable of any kind.
  void StoleImage();
  void FinalEnemyKilled();
  void Escape();
  void GoBackToHideout();

  // Failure.
  void FailLevel();
  void PlayReviveAd();
  void SkipReviveAd();
  void DoubleMoneyGameOver();

  // Tutorial.
  void CompleteMovementTutorial();
  void PickedPaintingTutorial();
  void StolePaintingTutorial();
  /// Spawns the current wave at once, without counting it.
  Sequence TutorialEnemyWave();
  void CountSecondTutorial();
  /// The first map's guide wants two paintings grabbed before any is sent to the truck.
  bool GuideHoldsDeliveries() const;

 private:
  enum class ReviveAnswer { None, Revive, NoRevive };
  static constexpr float kReviveOfferSeconds = 4;

  void OnCreate() override;
  int StartOrder() const override { return kStartOrderSceneController; }
  void OnStart() override;
  void OnFrame() override;

  void StartOnMap();
  void SetValuablesMoney(const MapLayout& map);
  void CalculateDPS();
  void SetHelperCountText();
  void ShowStolenCount();
  std::string LevelName() const;
  void ReportStart();
  void ReportFinish(GameEndReasonType reason);

  Sequence StartGame();
  Sequence CountDownToWave();
  Sequence SpawnWave(bool abortable);
  const Wave& CurrentWave() const;
  bool WavesOver() const { return success || finalBattle; }
  /// The running wave stops here: the heist has ended, or its waves are over. A wave stopped so never
  /// completes, so no later wave comes in this heist, and after a revive the clock stays where it is.
  bool WaveAborted() const;
  void StopClockAndSoundAlarm();
  void EnterAlarm();

  void StartFinalBattle();
  void CompleteMap();
  void RaiseDifficulty();
  void SoftReset();
  void SaveSurvivors();
  void ShowHowManyDead();
  Sequence EscapeIE(bool newZoneShow);
  Sequence Interstitial(std::string_view placement);
  Sequence LeaveForHideout();

  void StepReviveOffer();
  void AnswerRevive(ReviveAnswer answer);
  void OnPlayReviveCallback(bool completed);
  Sequence Fail();
  void Revive();
  void ShowDeathScreen();
  void RewardedVideoCallback(bool complete);
  Sequence WaitForAdDeathScreenCor();
  Sequence OnDoubleMoneyDeathScreenSuccess();

  void StartTutorial();
  void TutorialPanels();
  void GoToTutorialStep(int step);
  void PointOnlyAt(std::initializer_list<TutorialHand> shown);
  void DeadEnemy(Object& enemy);
  void FinishTutorial();
  void PayTutorialReward();
  void OpenTutorialEscape();
  Sequence LateTutorialEscape();
  void SetUpGuide(Object& guides);

  int mapIndex = 0;
  int levelIndex = 0;
  int startHelperAmount = 0;
  bool settled = false;
  bool leaving = false;

  int waveIndex = 0;
  int spawnedOfWave = 0;
  bool startCountdown = false;
  /// No more waves will come.
  bool success = false;
  bool alarmPlaying = false;
  int finalEnemyKilled = 0;

  ReviveAnswer watchedReviveAd = ReviveAnswer::None;
  float reviveAdTimer = kReviveOfferSeconds;
  bool adReviveStarted = false;
  bool alreadyRevived = false;

  int tutorialEnemyDead = 0;
  /// The next delivery ends the tutorial.
  bool lastSteal = false;
  int secondTutorialIndex = 0;
  std::vector<Ref<Animator>> secondTutorialArrows;
  ObjectList secondTutorialBarrier;
};

}  // namespace lf
