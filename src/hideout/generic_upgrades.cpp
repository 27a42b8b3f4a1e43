#include "hideout/generic_upgrades.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "frame/game_controller.h"
#include "frame/global_events.h"
#include "frame/keys.h"
#include "frame/process_state.h"
#include "frame/settings.h"
#include "platform/data_node.h"

namespace lf {
namespace {

constexpr const char* kJumpForce = "jumpForce";
constexpr double kLargestCount = 2e9;

/// Cuts toward zero. A saved value can be anything, so it stays within what an `int` holds.
int ToCount(double value) {
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLargestCount, kLargestCount));
}

}  // namespace

void UpgradeButton::OnStart() {
  GlobalEvents::onMoneySpent.Listen(*this, &UpgradeButton::checkIfEnoughMoney);
  checkIfEnoughMoney();
}

void UpgradeButton::checkIfEnoughMoney() {
  if (!isMaxed) upgradeButton->interactable = GameData::currency >= cost;
}

void UpgradeButton::setMaxed(bool val) {
  isMaxed = val;
  upgradeButton->interactable = !val;
}

void UpgradeButton::RefreshValues(int level, int _cost) {
  if (levelText) levelText->text = "LEVEL " + std::to_string(level);
  costText->text = isMaxed ? "MAX" : std::to_string(_cost);
  cost = _cost;
  GlobalEvents::onMoneySpent.Raise();
}

void GenericUpdateAbility::OnStart() {
  upgradeButton = object().Get<UpgradeButton>();
  StartSequence(InitAfterFirstFrame());
}

Sequence GenericUpdateAbility::InitAfterFirstFrame() {
  co_await EndOfFrame();
  Init();
}

void GenericUpdateAbility::Init() {
  // A concrete upgrade that leaves one of these alone gets a step, a price and a first value of 1.
  currentVal = valueAtStart = increasePerLevel = 1;
  startCost = costIncreasePerLevel = 1;
  SpecificInit();
  // A value below the first level's would have a negative price, and buying would pay the player. It
  // starts at the first level's value, so that a level bought from there is the one found next time.
  if ((currentVal - valueAtStart) / increasePerLevel < 0) currentVal = valueAtStart;
  level = GetLevelFromValue();
  cost = GetCost();
  UpdateUI(level, cost);
}

void GenericUpdateAbility::AddAndUpdateValue(bool soundAndVibrations) {
  const Ref<UpgradeValuesStore> upgrades = GlobalRef::upgradesController;
  if (!upgrades || !GlobalRef::gameController || !GlobalRef::gameController->MoneyLoaded()) return;

  GameData::currency -= cost;
  GlobalRef::gameController->UpdateMoney();
  currentVal += increasePerLevel;
  SpecificChangesFromAdding(currentVal);
  ++level;
  cost = GetCost();
  UpdateUI(level, cost);
  if (soundAndVibrations) VibrationsController::VibrateVictory(world());
  upgrades->SaveValues();
}

int GenericUpdateAbility::GetLevelFromValue() const {
  return ToCount((currentVal - valueAtStart) / increasePerLevel) + 1;
}

int GenericUpdateAbility::GetCost() const {
  return ToCount(startCost + costIncreasePerLevel * (level - 1.0));
}

float GenericUpdateAbility::getValueFromLevel(int ofLevel) const {
  return increasePerLevel * static_cast<float>(std::max(ofLevel, 1) - 1) + valueAtStart;
}

void JumpUpgrade::SpecificChangesFromAdding(float val) { GameData::jump_force = val; }

void JumpUpgrade::SpecificInit() {
  valueAtStart = _valueAtStart;
  startCost = _startCost;
  increasePerLevel = _increasePerLevel;
  costIncreasePerLevel = _costIncreasePerLevel;
  currentVal = GameData::jump_force;
}

void JumpUpgrade::UpdateUI(int newLevel, int newCost) {
  if (newLevel >= maxLevel) upgradeButton->setMaxed(true);
  upgradeButton->RefreshValues(newLevel, newCost);
}

void UpgradesController::SetFromPrefs() {
  using Limits = std::numeric_limits<float>;
  try {
    const DataNode values = DataNode::Parse(prefs().Get(keys::kUpgradeValues), keys::kUpgradeValues.name);
    GameData::jump_force = values[kJumpForce].Float(Limits::lowest(), Limits::max());
  } catch (const DataError&) {
    GameData::jump_force = jumpUpgrade->_valueAtStart;
  }
}

void UpgradesController::SaveUpdatePrefs() {
  prefs().Set(keys::kUpgradeValues, nlohmann::json{{kJumpForce, GameData::jump_force}}.dump());
}

}  // namespace lf
