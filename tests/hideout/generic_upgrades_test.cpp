/*
 * Buys levels of a jump upgrade in a small scene built by hand. A tap on the button reaches the
 * upgrade, which takes the price from the saved money, stores its value as JSON in the preferences
 * and redraws the two labels. Tests seed saves and preferences before Open(), which loads them;
 * opening again stands for the next run.
 */
#include "hideout/generic_upgrades.h"

#include "engine/ui/kit.h"
#include "frame/game_controller.h"
#include "frame/keys.h"
#include "frame/process_state.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace lf {
namespace {

class GenericUpgrades : public EngineTest {
 protected:
  /// A scene with one jump upgrade, as a new run of the game finds it.
  void Open(bool withController = true) {
    world.UnloadScenes();
    // Unloading scenes does not reset static state such as GlobalRef::gameController, so a new run
    // needs this as well.
    ResetProcessState();
    Object& screen = AddScreen(world, "Screen", 0);
    GlobalRef::gameController = screen.Add<GameController>();
    jump = screen.Add<JumpUpgrade>();
    auto& button = screen.Add<UpgradeButton>();
    button.upgradeButton = AddButton(screen, "Buy", Sized(400, 150), kWhite, "BUY");
    button.upgradeButton->onClick.Listen(*jump, [this] { jump->AddAndUpdateValue(true); });
    button.levelText = AddLabel(screen, "Level", At(0, 200, 400, 80), "");
    button.costText = AddLabel(screen, "Cost", At(0, 300, 400, 80), "");
    if (withController) screen.Add<UpgradesController>().jumpUpgrade = jump;
    Step();
  }

  std::string Shown() const { return *VisibleText(engine, "Level") + ": " + *VisibleText(engine, "Cost"); }

  Ref<JumpUpgrade> jump;
};

TEST_F(GenericUpgrades, LevelsAreBoughtWhileTheMoneyLastsAndComeBackInTheNextRun) {
  // 44 pays 5 and 15 and leaves 24, one short of the third price of 25.
  saves.Set(keys::kMoney, 44);
  Open();
  for (const char* shown : {"LEVEL 1: 5", "LEVEL 2: 15"}) {
    EXPECT_EQ(Shown(), shown);
    EXPECT_TRUE(Tap(engine, "Buy"));
  }
  EXPECT_FALSE(Tap(engine, "Buy"));
  EXPECT_EQ(saves.Get(keys::kMoney), 24);
  EXPECT_EQ(prefs.Get(keys::kUpgradeValues), R"({"jumpForce":2.0})");

  Open();
  EXPECT_EQ(Shown(), "LEVEL 3: 25");
}

TEST_F(GenericUpgrades, TheLastLevelCannotBeLeft) {
  saves.Set(keys::kMoney, 1e9);
  // The stored value is the level less one: 19998 is level 19999, one purchase below the last.
  prefs.Set(keys::kUpgradeValues, R"({"jumpForce":19998})");
  Open();
  EXPECT_TRUE(Tap(engine, "Buy"));
  EXPECT_EQ(Shown(), "LEVEL 20000: MAX");
  EXPECT_FALSE(Tap(engine, "Buy"));
}

TEST_F(GenericUpgrades, MalformedValuesMeanNoneAndNoValueMakesAPriceNegative) {
  // 1e300 exceeds the range of a float and counts as no value, while 1e30 further down fits and
  // counts as the last level.
  for (const char* text :
       {"{", "[1]", "{}", R"({"jumpForce":"high"})", R"({"jumpForce":1e300})", R"({"jumpForce":-9})"}) {
    prefs.Set(keys::kUpgradeValues, text);
    Open();
    EXPECT_EQ(Shown(), "LEVEL 1: 5") << text;
  }
  prefs.Set(keys::kUpgradeValues, R"({"jumpForce":1e30})");
  Open();
  EXPECT_THAT(Shown(), testing::EndsWith("MAX"));
}

TEST_F(GenericUpgrades, ALevelBoughtFromBelowTheFirstLevelsValueComesBack) {
  // Adding 1 to -9 would store -8, which the next run would show as level 1 again.
  for (const char* text : {R"({"jumpForce":-9})", R"({"jumpForce":-0.5})"}) {
    saves.Set(keys::kMoney, 100);
    prefs.Set(keys::kUpgradeValues, text);
    Open();
    EXPECT_TRUE(Tap(engine, "Buy"));
    EXPECT_EQ(Shown(), "LEVEL 2: 15") << text;
    Open();
    EXPECT_EQ(Shown(), "LEVEL 2: 15") << text;
  }
}

TEST_F(GenericUpgrades, ABalanceThatWasNeverLoadedIsNeverWritten) {
  saves.Set(keys::kMoney, 5000);
  // Without the controller the saved 5000 is not loaded, so writing the balance in memory would
  // overwrite it.
  Open(false);
  jump->AddAndUpdateValue(false);
  GlobalRef::gameController->UpdateMoney();
  EXPECT_EQ(saves.Get(keys::kMoney), 5000);
  EXPECT_EQ(Shown(), "LEVEL 1: 5");
}

}  // namespace
}  // namespace lf
