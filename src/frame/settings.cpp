/*
 * Turns two saved switches, vibration and sound, into the state of the haptics service and the
 * listener's volume. The setter applies a switch without saving it. The panel keeps its own
 * copies, and on a click it saves the new value, has the setter apply it and then redraws. Panel
 * and setter read the same keys at the start, so the icons match what is applied.
 */
#include "frame/settings.h"

#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "frame/keys.h"
#include "frame/parameters.h"
#include "platform/device.h"

namespace lf {
namespace {

void SwitchVibration(const World& world, bool on) {
  // The service is initialised before the flag lets the first pulse through.
  if (on) world.Service<Haptics>().Initialise();
  VibrationsController::vibrate = on;
}

void SwitchSound(const World& world, bool on) { world.Service<Audio>().listenerVolume = on ? 1 : 0; }

}  // namespace

void VibrationsController::Pulse(const World& world, int milliseconds) {
  if (vibrate) world.Service<Haptics>().Pulse(milliseconds);
}

void VibrationsController::VibrateVictory(const World& world) {
  if (vibrate) world.Service<Haptics>().Peek();
}

void ApplySettings(const World& world) {
  const auto& prefs = world.Service<Preferences>();
  // Only a saved 1 counts as on; another number reads as off.
  SwitchVibration(world, prefs.Get(keys::kVibrate) == 1);
  SwitchSound(world, prefs.Get(keys::kAudio) == 1);
}

void SettingsSetter::Mute() { SwitchSound(world(), false); }
void SettingsSetter::UnMute() { SwitchSound(world(), true); }
void SettingsSetter::VibrateOn() { SwitchVibration(world(), true); }
void SettingsSetter::VibrateOff() { SwitchVibration(world(), false); }

void SettingsController::OnStart() {
  setter = object().Get<SettingsSetter>();
  vibrate = prefs().Get(keys::kVibrate) == 1;
  audio = prefs().Get(keys::kAudio) == 1;
  Show();
}

void SettingsController::ToggleSettings() {
  toggle = !toggle;
  Show();
}

void SettingsController::ClickAudio() {
  audio = !audio;
  prefs().Set(keys::kAudio, audio ? 1 : 0);
  if (audio) {
    setter->UnMute();
  } else {
    setter->Mute();
  }
  Show();
}

void SettingsController::ClickVibrate() {
  vibrate = !vibrate;
  prefs().Set(keys::kVibrate, vibrate ? 1 : 0);
  if (vibrate) {
    setter->VibrateOn();
  } else {
    setter->VibrateOff();
  }
  Show();
}

// Redraws everything from the three flags, so it must run after each change to one of them.
void SettingsController::Show() {
  sound->sprite = audio ? soundOn : soundOff;
  vibration->sprite = vibrate ? vibrationOn : vibrationOff;
  settingsAnim->SetBool(parameters::kShow, toggle);
}

}  // namespace lf
