/*
 * Holds building blocks for levels, currency, ad checks and controller lists. Levels keep two
 * saved counters: the scene to load, and the number shown to the player. Changes of currency pass
 * through two setters that raise the events, while saving is a separate step. The ad check shows
 * one object, waits in a sequence for a flag and then swaps it for the other.
 */
#include "frame/starter_services.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "frame/global_ref.h"
#include "frame/keys.h"
#include "frame/ui_update_controller.h"
#include "platform/log.h"

namespace lf {
namespace {

constexpr int kMostRedraws = 100;

/// Stops at the ends of the range instead of wrapping round.
int Sum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  // The addition is done in 64 bits, where it cannot overflow: 2147483647 + 1 is clamped back to
  // 2147483647.
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

void LevelController::OnStart() {
  if (GlobalRef::uiUpdateController) GlobalRef::uiUpdateController->UpdateLevelHeaderText(currLevelFake);
}

void LevelController::Init() {
  currLevelFake = prefs().Get(keys::kCurrLevelFake);
  LoadLevel(prefs().Get(keys::kCurrLevel));
}

// Does nothing unless `shouldLoadLevels` is set, which holds for `Init` and `NextLevel` too.
void LevelController::LoadLevel(int i) {
  if (shouldLoadLevels) scenes().LoadAdditive(i);
}

void LevelController::OnLevelComplete(double endScore) {
  const int level = prefs().Get(keys::kCurrLevel);
  const int shown = prefs().Get(keys::kCurrLevelFake);
  // With 10 levels, completing shown level 9 moves on to the next scene, and from shown level 10
  // on the scene is drawn. The shown number keeps rising by 1 either way.
  prefs().Set(keys::kCurrLevel, shown < totalNumOfLevels ? Sum(level, 1) : DrawLevelOtherThan(level));
  prefs().Set(keys::kCurrLevelFake, Sum(shown, 1));
  saves().Set(keys::kMoney, saves().Get(keys::kMoney) + endScore);
}

int LevelController::DrawLevelOtherThan(int level) {
  const auto draw = [this] { return random().Int(numOfTutorialLevels + 1, totalNumOfLevels); };
  int next = draw();
  // The limit ends the loop even when the range offers nothing but `level`; that same level is
  // then returned.
  for (int redraw = 1; next == level && redraw <= kMostRedraws; ++redraw) {
    next = draw();
    LogInfo("{}", redraw);
  }
  LogInfo("{}", next);
  return next;
}

void LevelController::NextLevel() { LoadLevel(0); }

void LevelController::RestartCurrent() { scenes().Load(scenes().ActiveIndex()); }

void CurrencyController::OnCreate() {
  SetTotalCurrency(prefs().Get(keys::kCurrency));
  onCurrentCurrencyChange = {};
  onTotalCurrencyChange = {};
  if (!startCurrentCurrencyAt0) SetCurrCurrency(totalCurrency);
}

// Raises the event even if the amount is unchanged, and does not save it.
void CurrencyController::SetTotalCurrency(int amount) {
  totalCurrency = amount;
  onTotalCurrencyChange.Raise(amount);
}

void CurrencyController::SetCurrCurrency(int amount) {
  currCurrency = amount;
  onCurrentCurrencyChange.Raise(amount);
}

void CurrencyController::SetCurrCurrencyToTotalCurrency() {
  SetTotalCurrency(currCurrency);
  SaveToPrefs();
}

void CurrencyController::AddToCurrentCurrency(int amount) { SetCurrCurrency(Sum(currCurrency, amount)); }

void CurrencyController::AddToTotalCurrency(int amount) { SetTotalCurrency(Sum(totalCurrency, amount)); }

// The current amount stays as it is; `ResetCurrLevelCurrency` sets it to 0.
void CurrencyController::AddCurrentLevelCurrencyToTotalCurrency() {
  AddToTotalCurrency(currCurrency);
  SaveToPrefs();
}

void CurrencyController::SaveToPrefs() { prefs().Set(keys::kCurrency, totalCurrency); }

void ZemAdChecker::CheckAd() {
  if (checkingAd) return;
  checkingAd = true;
  ShowAvailable(false);
  check = StartSequence(Check());
}

// Both objects stay as they were last shown, and `CheckAd` can start afresh.
void ZemAdChecker::StopChecking() {
  checkingAd = false;
  check.Stop();
}

Sequence ZemAdChecker::Check() {
  co_await Until([this] { return adAvaiable; });
  ShowAvailable(true);
}

void ZemAdChecker::ShowAvailable(bool available) const {
  if (toEnableIfAdAvaiable) toEnableIfAdAvaiable->SetActive(available);
  if (toEnableIfAdUnavaiable) toEnableIfAdUnavaiable->SetActive(!available);
}

void ZemControllers::Load() {
  const auto found = world().FindAll<IZemController>();
  // Replaces the earlier list, so loading again adds no duplicates.
  controllers.assign(found.begin(), found.end());
}

IZemControllerAsset::IZemControllerAsset(std::string_view name, Ref<IZemController> controllerScript)
    : _controllerScript(controllerScript) {
  // An empty reference is logged with an empty name.
  LogInfo("{}--------->{}", name, _controllerScript ? _controllerScript->object().name : "");
}

}  // namespace lf
