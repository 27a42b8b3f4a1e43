/*
 * Builds the settings panel and the question that guards a reset. The SettingsController owns the
 * on and off sprites and is given each switch's icon; a press calls the controller, and SwitchLook
 * reads the icon's sprite after each frame to set the colour and the word. The sprite is thus the
 * only state that the rules and the look share. AddResetQuestion stands alone, so other screens
 * can use it without the settings panel.
 */
#include "content/screens/settings_screen.h"

#include "engine/ui/kit.h"
#include "frame/publisher_helpers.h"
#include "frame/settings.h"

namespace lf {
namespace {

/// Colours a switch by the icon that the rules have given it.
class SwitchLook : public Component {
 public:
  Ref<Image> icon;
  Sprite on;
  Ref<Label> state;

 private:
  void OnAfterFrame() override {
    // `on` must equal the sprite that the controller assigns for the on state. Any other sprite
    // reads as OFF.
    const bool isOn = icon->sprite == on;
    object().Get<Image>().color = isOn ? theme::kGo : theme::kDisabled;
    state->text = isOn ? "ON" : "OFF";
  }
};

// The look is put on the button's own object, so from the returned reference a caller reaches both
// the icon and the Button to listen to.
SwitchLook& AddSwitch(Object& panel, const std::string& name, float x, const Sprite& on) {
  Object& well = AddWell(panel, name + " Well", At(anchor::kTop, x, -290, 350, 360));
  AddLabel(well, name + " Caption", At(anchor::kTop, 0, -52, 320, 60), name, 52, theme::kMuted);
  Object& button = AddButton(well, name, At(0, -40, 270, 220), theme::kGo, {}).object();
  SwitchLook& look = button.Add<SwitchLook>();
  look.icon = AddIcon(button, on.icon, At(0, 40, 120, 120));
  // The text is empty until the first OnAfterFrame fills in ON or OFF.
  look.state = AddLabel(button, name + " State", At(0, -52, 200, 60), {}, 52);
  look.on = on;
  return look;
}

}  // namespace

Object& AddResetQuestion(Object& screen, const Callback<>& reset) {
  // It stands over the settings, and is a little larger, so that nothing of them shows around it.
  const Dialog dialog = AddDialog(screen, "Reset Question", {920, 1000}, "START OVER?", theme::kAlarm);
  AddBadge(dialog.panel, "delete", At(anchor::kTop, 0, -250, 210, 210), theme::kAlarm);
  AddParagraph(dialog.panel, "Reset Warning", At(0, -10, 760, 240),
               "All maps, upgrades, items and settings will be deleted. This cannot be undone.", 48);
  Button& keep =
      AddButton(dialog.panel, "CancelReset", At(anchor::kBottom, -205, 135, 370, 150), theme::kGo, "KEEP");
  keep.onClick.Listen(keep, [root = Ref(dialog.root)] { root->SetActive(false); });
  Button& erase = AddButton(dialog.panel, "ConfirmReset", At(anchor::kBottom, 205, 135, 370, 150),
                            theme::kAlarm, "DELETE");
  // `reset` is copied, since the caller may pass a temporary that is gone by the time of the
  // click.
  erase.onClick.Listen(erase, [reset, root = Ref(dialog.root)] {
    // Closing comes first, so nothing here touches the dialog after `reset` has run, whatever that
    // does to the scene.
    root->SetActive(false);
    reset();
  });
  return dialog.root;
}

void AddSettings(Object& hud, const Callback<>& reset) {
  Object& screen = AddScreen(hud.world(), "Settings Screen", order::kDialogs);
  screen.Add<SettingsSetter>();
  auto& settings = screen.Add<SettingsController>();
  // The sprites must be set before the switches are made, because AddSwitch takes soundOn and
  // vibrationOn from here.
  settings.soundOn = Sprite::Icon("volume-high");
  settings.soundOff = Sprite::Icon("volume-off");
  settings.vibrationOn = Sprite::Icon("vibrate");
  settings.vibrationOff = Sprite::Icon("cellphone");

  // The extra 180 of height is the step from the privacy button at -590 to the reset button at
  // -770, so the lowest button keeps the same margin in both forms.
  const Dialog dialog =
      AddShownDialog(screen, "Settings", {860, reset ? 920 : 740}, "SETTINGS", theme::kQuiet);
  settings.settingsAnim = dialog.root.Get<Animator>();
  // The gear and the close button call the same toggle.
  AddButton(hud, "Settings", At(anchor::kTopLeft, 100, -100, 136, 142), theme::kQuiet, {}, "settings")
      .onClick.Listen(settings, &SettingsController::ToggleSettings);
  AddCloseButton(dialog.panel, "CloseSettings").onClick.Listen(settings, &SettingsController::ToggleSettings);

  const SwitchLook& sound = AddSwitch(dialog.panel, "Sound", -190, settings.soundOn);
  // The controller gets the very image that SwitchLook watches; with another one the switch would
  // never change its look.
  settings.sound = sound.icon;
  sound.object().Get<Button>().onClick.Listen(settings, &SettingsController::ClickAudio);
  const SwitchLook& vibration = AddSwitch(dialog.panel, "Vibration", 190, settings.vibrationOn);
  settings.vibration = vibration.icon;
  vibration.object().Get<Button>().onClick.Listen(settings, &SettingsController::ClickVibrate);

  AddButton(dialog.panel, "Privacy", At(anchor::kTop, 0, -590, 720, 150), theme::kVideo, "PRIVACY",
            "verified")
      .onClick.Listen(screen.Add<OQHelper>(), &OQHelper::OpenPrivacy);
  // Without a reset action the panel ends here, so anything that both forms need has to be added
  // above.
  if (!reset) return;
  AddButton(dialog.panel, "Reset", At(anchor::kTop, 0, -770, 720, 150), theme::kAlarm, "RESET PROGRESS",
            "delete")
      .onClick.Listen(settings,
                      [question = Ref(AddResetQuestion(screen, reset))] { question->SetActive(true); });
}

}  // namespace lf
