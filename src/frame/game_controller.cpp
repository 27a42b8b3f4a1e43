/*
 * Sets up a scene's state and frame rate and moves money between the save store and
 * `GameData::currency`, with `moneyLoaded` holding back any write until a load has happened.
 */
#include "frame/game_controller.h"

#include "engine/scene/world.h"
#include "frame/camera_shake.h"
#include "frame/global_ref.h"
#include "frame/keys.h"
#include "frame/process_state.h"
#include "frame/ui_state_controller.h"
#include "frame/ui_update_controller.h"
#include "frame/upgrade_values_store.h"

namespace lf {

void GameController::OnStart() {
  gameState = GameState::Menu;
  // The static copy serves the static `ShakeCamera`, and is overwritten even when empty, so no
  // earlier scene's shake lingers.
  _cameraShake = cameraShake;
  world().targetFrameRate = kTargetFrameRate;
  if (GlobalRef::upgradesController) InitGameData();
}

void GameController::ShakeCamera(float i, float t) {
  if (_cameraShake) _cameraShake->ShakeCamera(i, t);
}

void GameController::InitGameData() {
  // Tested again because this may be called directly, without the upgrades.
  if (GlobalRef::upgradesController) GlobalRef::upgradesController->LoadValues();
  GameData::currency = saves().Get(keys::kMoney);
  moneyLoaded = true;
}

void GameController::UpdateMoney() {
  if (!moneyLoaded) return;
  saves().Set(keys::kMoney, GameData::currency);
  if (GlobalRef::uiUpdateController)
    GlobalRef::uiUpdateController->UpdateGameCurrencyText(GameData::currency);
}

void GameController::ReloadScene() {
  if (GlobalRef::uiStateController) GlobalRef::uiStateController->ReloadScene();
}

}  // namespace lf
