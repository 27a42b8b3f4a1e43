/*
 * Writes scores, currency and progress into the HUD, and keeps the sound and vibration icons in
 * step with the preferences. The HUD registers itself in `GlobalRef` on creation, and the progress
 * component finds it there on each frame. The score must be written before its multiplier, which
 * works on the score last given.
 */
#include "frame/ui_update_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/calc_utils.h"
#include "frame/global_ref.h"
#include "frame/keys.h"

namespace lf {
namespace {

void ShowSetting(const UI_UpdateController::IconPair& icons, bool on) {
  icons[0]->SetActive(on);
  icons[1]->SetActive(!on);
}

void Toggle(Preferences& prefs, IntKey key, const UI_UpdateController::IconPair& icons) {
  // `on` is the new setting, not the stored one. A stored 0 becomes 1 and shows the first icon,
  // and any other value becomes 0 and shows the second.
  const bool on = prefs.Get(key) == 0;
  prefs.Set(key, on ? 1 : 0);
  ShowSetting(icons, on);
}

}  // namespace

void UI_UpdateController::OnCreate() { GlobalRef::uiUpdateController = this; }

void UI_UpdateController::OnStart() {
  ShowSetting(sound, prefs().Get(keys::kUsingSound) == 1);
  ShowSetting(vibration, prefs().Get(keys::kUsingVibrations) == 1);
}

void UI_UpdateController::UpdateLevelHeaderText(int levelIndex) {
  levelHeaderText->text = "Level " + std::to_string(levelIndex);
}

void UI_UpdateController::UpdateGameScoreText(int score) {
  // Kept as a number for `UpdateMultiplierText`. A later call here puts the plain score back into
  // `finalScoreText`.
  currentScore = score;
  gameScoreText->text = gameOverScore->text = finalScoreText->text = std::to_string(score);
}

void UI_UpdateController::UpdateMultiplierText(int mlt) {
  finalMultiplier->text = "X" + std::to_string(mlt);
  // Widened before the product, because a score of 1,000,000 times 3,000 is more than a 32-bit int
  // holds. `currentScore` itself stays unmultiplied, so repeated calls do not compound.
  finalScoreText->text = std::to_string(int64_t{currentScore} * mlt);
}

void UI_UpdateController::UpdateGameCurrencyText(double currency) {
  gameCurrencyText->text = CalcUtils::FormatNumber(currency);
}

void UI_UpdateController::UpdateProgressSlider(float progress) { progressSlider->value = progress; }

void UI_UpdateController::UpdateProgressBarIndicator(float factor) { progressBarImage->fillAmount = factor; }

void UI_UpdateController::OnHurtUI() { hurtAnimation->Play("HurtUI"); }

void UI_UpdateController::openSettings() {
  // The flag still tells the state before the press, so the clip is chosen first and the flag
  // turned afterwards.
  settingsAnimation->Play(settingsOpened ? "Settings_Off" : "Settings_On");
  settingsOpened = !settingsOpened;
}

void UI_UpdateController::toggleSound() { Toggle(prefs(), keys::kUsingSound, sound); }

void UI_UpdateController::toggleVibrations() { Toggle(prefs(), keys::kUsingVibrations, vibration); }

void UI_UpdateController::resetPreferences() { prefs().DeleteAll(); }

void UI_ProgresBarController::OnCreate() {
  endPoint = world().GetByName("EndPoint");
  // The whole way is measured once, in a straight line, and serves as the divisor for the frames
  // that follow.
  distanceToTravel = Distance(startPoint->Position(), endPoint->Position());
}

void UI_ProgresBarController::OnFrame() {
  if (!GlobalRef::uiUpdateController || !endPoint) return;
  // A way of no length has been travelled already.
  const float left =
      distanceToTravel > 0 ? Distance(target->Position(), endPoint->Position()) / distanceToTravel : 0;
  // With a way of 20 and 5 still to go, `left` is 0.25 and the bar stands at 0.75. A way of no
  // length gives a full bar.
  GlobalRef::uiUpdateController->UpdateProgressBarIndicator(std::min(std::abs(1 - left), 1.0f));
}

}  // namespace lf
