#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "frame/global_events.h"

// Ready-made pieces for starting a new mode. The heists use none of them.
namespace lf {

struct LevelDataTemplate {
  Sprite icon;
  std::string name;
};

struct LevelListTemplate {
  std::vector<LevelDataTemplate> levels;
  int numOfTutorialLevels = 0;
};

struct PlayerDataTemplate {
  int numOfCoins = 0;
};

/// Plays numbered levels in order, and then at random. A level's number is its scene's index.
class LevelController : public Component {
 public:
  int totalNumOfLevels = 2;
  /// These first ones are not drawn again.
  int numOfTutorialLevels = 4;
  bool shouldLoadLevels = false;

  void Init();
  void LoadLevel(int i);
  void OnLevelComplete(double endScore);
  void NextLevel();
  void RestartCurrent();

 private:
  void OnStart() override;
  int DrawLevelOtherThan(int level);

  int currLevelFake = 1;
};

/// A whole-number currency: a saved total, and the amount of the running level.
class CurrencyController : public Component {
 public:
  /// Listeners that the scene binds hear only the total that is loaded on creation.
  IntEvent onCurrentCurrencyChange;
  IntEvent onTotalCurrencyChange;
  bool startCurrentCurrencyAt0 = false;

  int TotalCurrency() const { return totalCurrency; }
  int CurrCurrency() const { return currCurrency; }
  void SetTotalCurrency(int amount);
  void SetCurrCurrency(int amount);

  /// The current amount takes the total.
  void SetTotalCurrencyToCurrentCurrency() { SetCurrCurrency(totalCurrency); }
  /// The total takes the current amount, and is saved.
  void SetCurrCurrencyToTotalCurrency();
  void ResetCurrLevelCurrency() { SetCurrCurrency(0); }
  void AddToCurrentCurrency(int amount);
  void AddToTotalCurrency(int amount);
  void AddCurrentLevelCurrencyToTotalCurrency();
  void SaveToPrefs();

 private:
  void OnCreate() override;

  int totalCurrency = 0;
  int currCurrency = 0;
};

/// Shows one object until the scene says that an ad is available, and then another. Either may be empty.
class ZemAdChecker : public Component {
 public:
  bool adAvaiable = false;
  Ref<Object> toEnableIfAdAvaiable;
  Ref<Object> toEnableIfAdUnavaiable;
  VoidEvent successEvent;

  /// Does nothing again until `StopChecking`.
  void CheckAd();
  void StopChecking();
  void PlayAd() {}
  void AdSuccessful() { successEvent.Raise(); }
  void AdUnsuccessful() {}

 private:
  Sequence Check();
  void ShowAvailable(bool available) const;

  bool checkingAd = false;
  SequenceHandle check;
};

class IZemController : public Component {
 public:
  virtual void Init() = 0;
};

/// Lists the scene's controllers.
class ZemControllers : public Component {
 public:
  std::vector<Ref<IZemController>> controllers;

  void Load();
};

/// Names a controller, and logs which one when it is loaded.
struct IZemControllerAsset {
  IZemControllerAsset(std::string_view name, Ref<IZemController> controllerScript);

  Ref<IZemController> _controllerScript;
};

}  // namespace lf
