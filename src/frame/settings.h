#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace lf {

/// The game's haptic pulses. None plays while the switch is off.
struct VibrationsController {
  static inline bool vibrate = false;

  static void VibrateTiny(const World& world) { Pulse(world, 15); }
  static void VibrateSoft(const World& world) { Pulse(world, 25); }
  static void VibrateMedium(const World& world) { Pulse(world, 100); }
  static void VibrateVictory(const World& world);

 private:
  static void Pulse(const World& world, int milliseconds);
};

/// Sets the haptics switch and the output volume as they were saved. Each scene does so as it starts.
void ApplySettings(const World& world);

/// Applies the saved settings when its scene starts, and switches them for the panel.
class SettingsSetter : public Component {
 public:
  void Mute();
  void UnMute();
  void VibrateOn();
  void VibrateOff();

 private:
  void OnStart() override { ApplySettings(world()); }
};

/// The settings panel. It needs a `SettingsSetter` on the same object.
class SettingsController : public Component {
 public:
  Ref<Animator> settingsAnim;
  /// Whether the panel is shown.
  bool toggle = false;
  Sprite soundOn;
  Sprite soundOff;
  Sprite vibrationOn;
  Sprite vibrationOff;
  Ref<Image> sound;
  Ref<Image> vibration;

  void ToggleSettings();
  void ClickAudio();
  void ClickVibrate();

 private:
  void OnStart() override;

  void Show();

  Ref<SettingsSetter> setter;
  bool vibrate = false;
  bool audio = true;
};

}  // namespace lf
