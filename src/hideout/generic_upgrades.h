#pragma once

#include "frame/global_ref.h"
#include "frame/upgrade_values_store.h"

namespace lf {

class Button;
class Label;

/// The button and labels of a generic upgrade. It can be pressed only while it can be paid for.
class UpgradeButton : public Component {
 public:
  Ref<Button> upgradeButton;
  /// Optional.
  Ref<Label> levelText;
  Ref<Label> costText;

  void checkIfEnoughMoney();
  void setMaxed(bool val);
  void RefreshValues(int level, int _cost);

 private:
  void OnStart() override;

  int cost = 10;
  bool isMaxed = false;
};

/// An upgrade whose value and price each rise by a fixed step a level. Its object carries its button.
class GenericUpdateAbility : public Component {
 public:
  /// Runs by itself at the end of the first frame.
  void Init();
  /// Buys a level. Until an `UpgradesController` has loaded the balance there is nothing to pay from,
  /// and it does nothing.
  void AddAndUpdateValue(bool soundAndVibrations);

  int GetLevelFromValue() const;
  int GetCost() const;
  float getValueFromLevel(int ofLevel) const;

 protected:
  float currentVal = 0;
  float valueAtStart = 0;
  int startCost = 100;
  float increasePerLevel = 5;
  int costIncreasePerLevel = 200;
  Ref<UpgradeButton> upgradeButton;

 private:
  virtual void SpecificChangesFromAdding(float val) = 0;
  /// Sets the five numbers above.
  virtual void SpecificInit() = 0;
  virtual void UpdateUI(int newLevel, int newCost) = 0;

  void OnStart() override;
  Sequence InitAfterFirstFrame();

  int cost = 0;
  int level = 1;
};

/// Raises `GameData::jump_force`.
class JumpUpgrade : public GenericUpdateAbility {
 public:
  int maxLevel = 20'000;
  int _startCost = 5;
  float _increasePerLevel = 1;
  int _costIncreasePerLevel = 10;
  float _valueAtStart = 0;

 private:
  void SpecificChangesFromAdding(float val) override;
  void SpecificInit() override;
  void UpdateUI(int newLevel, int newCost) override;
};

/// Keeps the upgrades' values in a preference. The game controller of its scene loads them, with the
/// balance, when it starts.
class UpgradesController : public UpgradeValuesStore {
 public:
  Ref<JumpUpgrade> jumpUpgrade;

  void SetFromPrefs();
  void SaveUpdatePrefs();

 private:
  void OnCreate() override { GlobalRef::upgradesController = this; }
  void LoadValues() override { SetFromPrefs(); }
  void SaveValues() override { SaveUpdatePrefs(); }
};

}  // namespace lf
