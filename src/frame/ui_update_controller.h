#pragma once

#include <array>

#include "engine/scene/component.h"

namespace lf {

class ClipPlayer;
class Image;
class Label;
class Slider;

/// Writes a HUD's texts and bars, and switches its sound and vibration icons.
class UI_UpdateController : public Component {
 public:
  /// The first is shown while its setting is on, and the second while it is off.
  using IconPair = std::array<Ref<Object>, 2>;

  Ref<Label> levelHeaderText;
  Ref<Label> gameScoreText;
  Ref<Label> gameCurrencyText;
  Ref<Label> finalScoreText;
  Ref<Label> finalMultiplier;
  Ref<Slider> progressSlider;
  Ref<Label> gameOverScore;
  Ref<ClipPlayer> hurtAnimation;
  Ref<Image> progressBarImage;
  IconPair sound;
  IconPair vibration;
  Ref<ClipPlayer> settingsAnimation;

  void UpdateLevelHeaderText(int levelIndex);
  void UpdateGameScoreText(int score);
  void UpdateMultiplierText(int mlt);
  void UpdateGameCurrencyText(double currency);
  void UpdateProgressSlider(float progress);
  void UpdateProgressBarIndicator(float factor);
  void OnHurtUI();
  void openSettings();
  void toggleSound();
  void toggleVibrations();
  void resetPreferences();

 private:
  void OnCreate() override;
  void OnStart() override;

  int currentScore = 0;
  bool settingsOpened = false;
};

/// Fills the HUD's bar by how near `target` has come to the object named "EndPoint".
class UI_ProgresBarController : public Component {
 public:
  Ref<Object> startPoint;
  Ref<Object> target;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Object> endPoint;
  float distanceToTravel = 0;
};

}  // namespace lf
