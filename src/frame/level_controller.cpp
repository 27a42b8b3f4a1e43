/*
 * Loads numbered level scenes and records progress through them. Two numbers are saved: the level
 * to load, and a shown count that keeps rising after the levels start to repeat. Completing a
 * level only updates the save and the money; loading is a separate call.
 */
#include "frame/level_controller.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "frame/global_ref.h"
#include "frame/keys.h"
#include "frame/ui_update_controller.h"
#include "platform/log.h"

namespace lf {
namespace {

constexpr int kMostRedraws = 100;

}  // namespace

void LevelController::OnStart() {
  if (GlobalRef::uiUpdateController) GlobalRef::uiUpdateController->UpdateLevelHeaderText(currLevelFake);
}

void LevelController::Init() {
  currLevelFake = prefs().Get(keys::kCurrLevelFake);
  LoadLevel(prefs().Get(keys::kCurrLevel));
}

void LevelController::LoadLevel(int i) {
  if (shouldLoadLevels) scenes().LoadAdditive(i);
}

void LevelController::OnLevelComplete(double endScore) {
  const int level = prefs().Get(keys::kCurrLevel);
  const int shown = prefs().Get(keys::kCurrLevelFake);
  // The shown count decides, since the level itself drops back once draws begin. With 10 levels,
  // completing shown level 9 leads to 10, and completing shown level 10 leads to a draw.
  prefs().Set(keys::kCurrLevel,
              shown < totalNumOfLevels ? keys::OneMore(keys::kCurrLevel, level) : DrawLevelOtherThan(level));
  prefs().Set(keys::kCurrLevelFake, keys::OneMore(keys::kCurrLevelFake, shown));
  saves().Set(keys::kMoney, saves().Get(keys::kMoney) + endScore);
}

int LevelController::DrawLevelOtherThan(int level) {
  const auto draw = [this] { return random().Int(numOfTutorialLevels + 1, totalNumOfLevels); };
  int next = draw();
  // The limit ends the loop when the range holds nothing but the current level, which is then
  // played again.
  for (int redraw = 1; next == level && redraw <= kMostRedraws; ++redraw) {
    next = draw();
    LogInfo("{}", redraw);
  }
  LogInfo("{}", next);
  return next;
}

void LevelController::NextLevel() { LoadLevel(0); }

void LevelController::RestartCurrent() { scenes().Load(scenes().ActiveIndex()); }

}  // namespace lf
