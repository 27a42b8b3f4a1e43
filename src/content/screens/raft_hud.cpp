/*
 * Builds the HUD of a raft round around one UI_Manager, which gets references to the labels,
 * banners and animators made here. Presses leave by three routes: to the UI_Manager, to the raft's
 * controls or spawner, or as a global event. The play button calls StartMatch, while the row that
 * ends a round appears on startBattle and goes on endBattleSuccess. The ending buttons raise that
 * same event, so they hide their own row by way of it.
 */
#include "content/screens/raft_hud.h"

#include "content/screens/game_kit.h"
#include "content/screens/settings_screen.h"
#include "frame/global_events.h"
#include "frame/keys.h"
#include "frame/settings.h"
#include "frame/tags.h"
#include "frame/ui_manager.h"
#include "modes/raft/piranha.h"
#include "modes/raft/raft_controls.h"
#include "platform/stores.h"

namespace lf {
namespace {

// How many piranhas one press of SPAWN asks for.
constexpr int kPiranhasInAShoal = 3;

Object& AddRoundBanner(Object& screen, const std::string& name, std::string text, Color color) {
  // AddBanner hands back the text's label, whose parent is the ribbon. The ribbon is what must be
  // animated and hidden, or the coloured strip would stay behind without its words.
  Object& ribbon =
      *AddBanner(screen, name, At(anchor::kTop, 0, -265, 860, 160), std::move(text), color).object().Parent();
  AddEntrance(ribbon);
  // Banners start hidden; the UI_Manager gets the ribbon itself and can show it by activating it.
  ribbon.SetActive(false);
  return ribbon;
}

/// A square button with its caption under its icon.
Event<>& AddTool(Object& row, std::string name, Color color, std::string icon, std::string caption) {
  // The button's own caption stays empty because the icon and the text are placed by hand, 38
  // above and 46 below the middle.
  Button& button = AddButton(row, std::move(name), Sized(188, 200), color, "");
  AddIcon(button.object(), std::move(icon), At(0, 38, 92, 92));
  AddLabel(button.object(), "Caption", At(0, -46, 172, 50), std::move(caption), 34);
  return button.onClick;
}

// Five tools share one row. Each AddTool returns the button's click event, so what a tool does is
// written next to its look.
void AddTools(Object& screen, RaftControls& controls) {
  Object& panel = AddPanel(screen, "Tools", At(anchor::kBottom, 0, 160, 1040, 256));
  Object& row = AddRow(panel, "Row", Filling(), 14);
  AddTool(row, "ShowFloor", theme::kQuiet, "eye", "SHOW").Listen(controls, [&controls] {
    controls.ShowFloor();
  });
  AddTool(row, "UnlockFloor", theme::kGold, "lock-open", "UNLOCK").Listen(controls, [&controls] {
    controls.UnlockFloor();
  });
  AddTool(row, "HitFloor", theme::kAlarm, "flash", "HIT DOOR").Listen(controls, [&controls] {
    controls.HitFloor();
  });
  // Spawning is a static call, so this handler captures nothing; `controls` is only named as the
  // listener.
  AddTool(row, "SpawnPiranhas", theme::kVideo, "fish", "SPAWN").Listen(controls, [] {
    PiranhaSpawner::SpawnPiranha(kPiranhasInAShoal);
  });
  AddTool(row, "HitPiranha", theme::kAlarm, "crosshairs-gps", "HIT FISH").Listen(controls, [&controls] {
    controls.HitPiranha();
  });
}

/// The play button, and the two that take its place while a round runs.
void AddRoundButtons(Object& screen, UI_Manager& hud) {
  Button& play = AddButton(screen, "Play", At(anchor::kBottom, 0, 390, 520, 150), theme::kGo, "PLAY", "play");
  play.onClick.Listen(hud, &UI_Manager::StartMatch);
  hud.playButtonAnim = AddShow(play.object());
  // The play button has to be told to show, since a round can only be started from it here.
  hud.playButtonAnim->SetBool("Show", true);

  // The row has the same anchor and height as the play button, so the two are meant to be seen by
  // turns.
  Object& endings = AddWidget(screen, "Endings", At(anchor::kBottom, 0, 390, 1040, 150));
  Animator& shown = AddShow(endings);
  GlobalEvents::startBattle.Listen(shown, [&shown] { shown.SetBool("Show", true); });
  // The result is ignored: the row goes away after a win and after a loss alike.
  GlobalEvents::endBattleSuccess.Listen(shown, [&shown](bool) { shown.SetBool("Show", false); });
  // The helper may capture by reference because it is used only inside this function. The click
  // handler outlives the call, so it copies just `success`.
  const auto addEnding = [&](std::string name, float x, Color color, std::string text, std::string icon,
                             bool success) {
    AddButton(endings, std::move(name), At(x, 0, 420, 150), color, std::move(text), std::move(icon))
        .onClick.Listen(hud, [success] { GlobalEvents::endBattleSuccess.Raise(success); });
  };
  addEnding("LoseRound", -290, theme::kQuiet, "GIVE UP", "flag", false);
  addEnding("WinRound", 290, theme::kGo, "WIN", "trophy", true);
}

/// Top right: sound off and on for this visit only, and a clean slate of preferences for trying the
/// raft from the start. The pair shows the one that would change something.
void AddSwitches(Object& screen, SettingsSetter& settings, UI_Manager& hud) {
  // Both sound buttons get the same corner and lie exactly on top of each other, so one of them
  // must be inactive at any time.
  const auto corner = [](float x) { return At(anchor::kTopRight, x, -100, 136, 142); };
  Object& mute = AddButton(screen, "Mute", corner(-100), theme::kQuiet, {}, "volume-high").object();
  Object& unmute = AddButton(screen, "UnMute", corner(-100), theme::kQuiet, {}, "volume-off").object();
  // Only a stored 1 counts as sound on; with any other value the HUD starts with the unmute
  // button.
  const bool audible = screen.world().Service<Preferences>().Get(keys::kAudio) == 1;
  mute.SetActive(audible);
  unmute.SetActive(!audible);
  // Each handler hides the pressed button and shows the other, which keeps exactly one active. The
  // handlers run long after this function has returned, so they hold Refs by value.
  mute.Get<Button>().onClick.Listen(settings, [&settings, on = Ref(mute), off = Ref(unmute)] {
    settings.Mute();
    on->SetActive(false);
    off->SetActive(true);
  });
  unmute.Get<Button>().onClick.Listen(settings, [&settings, on = Ref(mute), off = Ref(unmute)] {
    settings.UnMute();
    off->SetActive(false);
    on->SetActive(true);
  });
  // Forgetting every preference loses the player's progress too, so it asks first.
  Object& question = AddResetQuestion(AddScreen(screen.world(), "Reset Screen", order::kDialogs),
                                      {hud, &UI_Manager::ResetPrefs});
  // A press only opens the question. ResetPrefs runs from the question's confirm button.
  AddButton(screen, "ResetPrefs", corner(-252), theme::kAlarm, {}, "delete")
      .onClick.Listen(hud, [question = Ref(question)] { question->SetActive(true); });
}

}  // namespace

void AddRaftHud(World& world, RaftControls& controls, SettingsSetter& settings) {
  Object& screen = AddScreen(world, "Round HUD", order::kHud);
  screen.tag = tags::kUI;
  // The manager comes first because the builders below store into it or make it the target of
  // their buttons. AddRoundButtons sets playButtonAnim itself; the other fields are filled from
  // return values.
  auto& hud = screen.Add<UI_Manager>();
  hud.moneyText = AddMoneyChip(screen, "Money", At(anchor::kTopLeft, 230, -100, 380, 100));
  hud.roundStart = AddRoundBanner(screen, "RoundStart", "DEFEND THE RAFT!", theme::kVideo);
  hud.roundCompleted = AddRoundBanner(screen, "RoundCompleted", "ROUND COMPLETE!", theme::kGo);
  hud.roundFailed = AddRoundBanner(screen, "RoundFailed", "ROUND LOST", theme::kAlarm);
  hud.fade = AddSceneFade(world);
  AddRoundButtons(screen, hud);
  AddTools(screen, controls);
  AddSwitches(screen, settings, hud);
}

}  // namespace lf
