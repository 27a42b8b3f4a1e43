/*
 * Checks the UI state controller and the heads-up display on objects built in code. Each fixture
 * holds its controller as a member, which exists before the constructor body fills its public
 * references with bare elements, labels, icons and clips. A test then calls the controller or sets
 * preferences, steps the engine so that components run, and reads back alphas, animator flags,
 * texts or fill amounts.
 */
#include "engine/animation/clip_player.h"
#include "engine/ui/kit.h"
#include "frame/global_ref.h"
#include "frame/keys.h"
#include "frame/level_controller.h"
#include "frame/ui_state_controller.h"
#include "frame/ui_update_controller.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"

namespace lf {
namespace {

using enum GameController::GameState;
using enum UI_ElementType;

class InterfaceStates : public EngineTest {
 protected:
  // GameCurrency belongs to both panels, Instructions only to Menu and Button_Retry only to
  // EndLose, so a switch between the two has one element that leaves, one that stays and one that
  // arrives. Alpha starts at 0.5, which neither hiding (0) nor showing (1) gives, so an untouched
  // element stands out.
  InterfaceStates() {
    states._uiPanels = {{Menu, {Instructions, GameCurrency}}, {EndLose, {GameCurrency, Button_Retry}}};
    for (const UI_ElementType type : {Instructions, GameCurrency, Button_Retry}) {
      Object& element = world.Create("Element");
      element.Add<Group>().alpha = 0.5f;
      element.Add<Animator>();
      if (type == Button_Retry) element.Add<Button>();
      states._uiElements.push_back({type, element});
    }
  }

  std::vector<float> Alphas() const {
    std::vector<float> alphas;
    for (const UI_Element& entry : states._uiElements) alphas.push_back(entry.element->Get<Group>().alpha);
    return alphas;
  }
  /// For each element, '+' for "enable", '-' for "disable" and '.' for neither. It uses them up.
  std::string Triggers() const {
    std::string marks;
    for (const UI_Element& entry : states._uiElements) {
      auto& animator = entry.element->Get<Animator>();
      marks += animator.GetBool("enable") ? '+' : (animator.GetBool("disable") ? '-' : '.');
      for (const char* trigger : {"enable", "disable"}) animator.SetBool(trigger, false);
    }
    return marks;
  }

  UI_StateController& states = world.Create("States").Add<UI_StateController>();
};

TEST_F(InterfaceStates, ASwitchTouchesOnlyWhatDiffersByAlphaBeforeInitAndByTriggersAfter) {
  states.SwithToIntOverride(4);
  EXPECT_EQ(states.currUIState, EndLose);
  // Instructions leaves and goes to 0, the shared GameCurrency keeps its 0.5, and Button_Retry
  // arrives at 1.
  EXPECT_THAT(Alphas(), testing::ElementsAre(0, 0.5f, 1));
  EXPECT_EQ(Triggers(), "...");

  states.updateState();
  // The whole current state is applied here and not a difference, so the shared GameCurrency gets
  // its enable too.
  EXPECT_EQ(Triggers(), ".++");
  states.SwitchTo(Menu);
  EXPECT_EQ(Triggers(), "+.-");
  EXPECT_THAT(Alphas(), testing::Each(0));
  EXPECT_FALSE(states._uiElements[2].element->Get<Group>().interactable);

  // Had either index counted as a switch, prevUIState would now be Menu.
  for (const int index : {-1, 5}) states.SwithToIntOverride(index);
  EXPECT_EQ(states.prevUIState, EndLose);
  states.SwithToIntOverride(2);
  EXPECT_EQ(states.currUIState, FinalMoment);
  // FinalMoment has no entry in _uiPanels, so both Menu elements are disabled and nothing is
  // enabled.
  EXPECT_EQ(Triggers(), "--.");
}

TEST_F(InterfaceStates, AMissingElementIsNamedAndTheRestAreStillPrepared) {
  states._uiElements[1].element = nullptr;
  const ExpectedErrors errors;
  states.Init();
  EXPECT_THAT(errors.lines,
              testing::ElementsAre(testing::EndsWith("\n Element GameCurrency at 1 is missing a reference")));
  // The null entry must not end the preparation early: the element after it still goes from 0.5 to
  // 0.
  EXPECT_EQ(states._uiElements[2].element->Get<Group>().alpha, 0);
}

TEST_F(InterfaceStates, TheGameControllerReloadsTheSceneThroughItOrNotAtAll) {
  engine.scenes.Register(7, [](World& scene) { scene.Create("Game").Add<GameController>(); });
  engine.scenes.Load(7);
  Step();
  // No UI_StateController has been created since scene 7 was loaded, so this request loads nothing
  // and the count stays at 1.
  world.Find<GameController>()->ReloadScene();
  Step();
  EXPECT_EQ(engine.scenes.LoadCount(), 1);

  world.Create("States").Add<UI_StateController>();
  Step();
  world.Find<GameController>()->ReloadScene();
  Step();
  EXPECT_EQ(engine.scenes.LoadCount(), 2);
}

class Hud : public EngineTest {
 protected:
  Hud() {
    for (Ref<Label>* label : {&hud.levelHeaderText, &hud.gameScoreText, &hud.gameCurrencyText,
                              &hud.finalScoreText, &hud.finalMultiplier, &hud.gameOverScore}) {
      *label = world.Create("Label").Add<Label>();
    }
    for (auto* icons : {&hud.sound, &hud.vibration}) *icons = {world.Create("On"), world.Create("Off")};
    hud.progressBarImage = world.Create("Bar").Add<Image>();
    hud.settingsAnimation =
        world.Create("Settings").Add<ClipPlayer>().AddClip("Settings_On", {}).AddClip("Settings_Off", {});
  }

  UI_UpdateController& hud = world.Create("HUD").Add<UI_UpdateController>();
};

TEST_F(Hud, ShowsLevelScoreAndMultiplier) {
  prefs.Set(keys::kCurrLevelFake, 9);
  world.Create("Levels").Add<LevelController>().Init();
  Step();
  EXPECT_EQ(hud.levelHeaderText->text, "Level 9");

  hud.UpdateGameScoreText(40);
  hud.UpdateMultiplierText(3);
  EXPECT_EQ(hud.finalMultiplier->text + " " + hud.finalScoreText->text + " " + hud.gameOverScore->text,
            "X3 120 40");
  // A new score drops the multiplier: the final score is 50, not 150, until a multiplier is given
  // again.
  hud.UpdateGameScoreText(50);
  EXPECT_EQ(hud.finalScoreText->text, "50");
  // The product of two large whole numbers is worked out whole.
  hud.UpdateGameScoreText(2'000'000'000);
  hud.UpdateMultiplierText(3);
  EXPECT_EQ(hud.finalScoreText->text, "6000000000");
}

TEST_F(Hud, SettingsToggleTheirKeysAndIcons) {
  prefs.Set(keys::kUsingVibrations, 0);
  Step();
  // No sound key is stored, which counts as on, while the stored 0 shows the off icon, index 1,
  // for vibration.
  EXPECT_TRUE(hud.sound[0]->Active() && !hud.sound[1]->Active() && hud.vibration[1]->Active());
  hud.toggleSound();
  hud.toggleVibrations();
  EXPECT_EQ(prefs.Get(keys::kUsingSound), 0);
  EXPECT_EQ(prefs.Get(keys::kUsingVibrations, 0), 1);
  EXPECT_TRUE(!hud.sound[0]->Active() && hud.sound[1]->Active() && hud.vibration[0]->Active());

  for (const char* clip : {"Settings_On", "Settings_Off"}) {
    hud.openSettings();
    EXPECT_EQ(hud.settingsAnimation->CurrentState(), clip);
  }
}

TEST_F(Hud, TheBarFollowsTheDistanceToTheEndPoint) {
  world.Create("EndPoint", {0, 0, 10});
  const auto addBar = [this](float startZ) -> Object& {
    auto& bar = world.Create("Progress").Add<UI_ProgresBarController>();
    bar.startPoint = world.Create("Start", {0, 0, startZ});
    bar.target = bar.object();
    return bar.object();
  };
  Object& runner = addBar(0);
  // The expected fill is the distance from the start divided by the track's 10 units, capped at 1,
  // so z = -5 gives 0.5 and z = -50 gives 1. The first pair fixes the element type for the bare
  // braces after it.
  for (const auto& [z, fill] : {std::pair{0.0f, 0.0f}, {5, 0.5f}, {10, 1}, {-5, 0.5f}, {-50, 1}, {0, 0}}) {
    runner.SetPosition({0, 0, z});
    Step();
    EXPECT_FLOAT_EQ(hud.progressBarImage->fillAmount, fill) << z;
  }

  // Start and end now coincide, so the track has no length and the bar counts as full. The first
  // bar still stands at z = 0, which alone would give 0.
  addBar(10);
  Step();
  EXPECT_EQ(hud.progressBarImage->fillAmount, 1);
  // Both bars outlive the display and must get through two more steps without it.
  hud.object().Destroy();
  Step(2);
}

}  // namespace
}  // namespace lf
