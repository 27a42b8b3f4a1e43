#pragma once

#include "engine/scene/component.h"

namespace lf {

class VirtualCameraShake;

inline constexpr int kTargetFrameRate = 60;

/// A scene's game state, its camera shake, and the money of the generic upgrades.
class GameController : public Component {
 public:
  enum class GameState { Menu = 0, Playing = 1, FinalMoment = 3, EndWin = 4, EndLose = 5, Pause = 6 };

  /// The grades of loot. Each value is the grade's price.
  enum class ValuablesPrice {
    smallLoot = 100,
    mediumLoot = 200,
    low = 100,
    lowMedium = 300,
    medium = 500,
    highMedium = 750,
    high = 1000,
    statueLow = 800,
    statueMedium = 1300,
    statueHigh = 1700,
    statueExtreme = 2000,
  };

  Ref<VirtualCameraShake> cameraShake;

  GameState gameState = GameState::Menu;

  /// Does nothing in a scene without a shake.
  static void ShakeCamera(float i, float t);

  /// Loads the generic upgrades' values, and `GameData::currency` from "Money". It runs by itself when
  /// the scene holds the generic upgrades.
  void InitGameData();
  bool MoneyLoaded() const { return moneyLoaded; }
  /// Saves `GameData::currency` as "Money", and shows it. It does nothing before `InitGameData`, when
  /// that would overwrite the real balance.
  void UpdateMoney();
  void ReloadScene();

  void SetState(GameState newState) { gameState = newState; }
  void OnStartPlaying() { SetState(GameState::Playing); }
  void OnFinalMoment() { SetState(GameState::FinalMoment); }
  void OnEnd(bool succes) { SetState(succes ? GameState::EndWin : GameState::EndLose); }
  void LevelCompleted() { OnEnd(true); }
  void LevelFailed() { OnEnd(false); }

 private:
  void OnStart() override;

  static inline Ref<VirtualCameraShake> _cameraShake;
  bool moneyLoaded = false;
};

}  // namespace lf
