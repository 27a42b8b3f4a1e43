/*
 * Tests the text commands in two ways. Most tests feed lines to `Drive` within the test through
 * `Ask`, then check the last answer and at times the game itself. The final test pipes commands
 * into the real program and compares everything it prints. Between calls of `Ask` the session
 * stays as it was, so later commands build on earlier ones.
 */
#include "playtest/drive.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "frame/keys.h"
#include "support/game_test.h"
#include "support/program.h"

namespace lf {
namespace {

using nlohmann::json;
using testing::HasSubstr;

class DriveTest : public GameTest {
 protected:
  /// The answer to the last of the commands, all others having succeeded.
  json Ask(const std::string& commands) {
    std::istringstream in(commands);
    std::stringstream out;
    Drive(*session, in, out);
    json answer = {{"ok", true}};
    // The check runs before the next line is parsed, so it always looks at the answer before. With
    // two answers it checks the initial value, then the first answer, and returns the second
    // unchecked, which lets a test expect a refusal there.
    for (std::string line; std::getline(out, line); answer = json::parse(line))
      EXPECT_EQ(answer["ok"], true) << answer;
    return answer;
  }
};

TEST_F(DriveTest, CommandsMoveTheFingerTheClockAndTheSwitches) {
  Start(SceneId::Raft);
  const json look = Ask("wait 0.5\nwalk -4 13\npress Play\nwait 1\nvideos off\nnetwork off\nclock 600\nlook");
  EXPECT_EQ(look["scene"], 22);
  EXPECT_NEAR(look["actors"][0]["position"][0].get<double>(), -4, 0.4);
  // Index 2 is z, the second number given to "walk".
  EXPECT_NEAR(look["actors"][0]["position"][2].get<double>(), 13, 0.4);
  EXPECT_THAT(look["buttons"].dump(), testing::AllOf(HasSubstr("WinRound"), testing::Not(HasSubstr("Play"))));
  EXPECT_FALSE(game().publisher.RewardedVideoAvailable() || game().platform.network.Reachable());
  // The clock starts from a fixed moment and runs along with the game's time, so the jump of 600
  // must come on top of that.
  EXPECT_NEAR(game().platform.clock.Now() - WallClock::kFixedStart, 600 + look["time"].get<double>(), 0.01);

  // Dragging down the screen walks toward the camera.
  const json dragged = Ask("touch 0.5 0.4\ntouch 0.5 0.6\nwait 0.4\nlift\nlook");
  // The finger's y grows downward and a smaller z is nearer the camera. The player stood near 13,
  // so anything below 12 shows a real walk.
  EXPECT_LT(dragged["actors"][0]["position"][2], 12);
}

TEST_F(DriveTest, ALookTellsWhereEachLabelAndButtonIsDrawnAndOnWhichLayer) {
  prefs().Set(keys::kTutorial, 1);
  Start(SceneId::Hideout);
  const json look = Ask("wait 1\nlook");
  // A name that is not in the list gives null, and the assertions below then print the whole list.
  const auto find = [](const json& list, std::string_view name) {
    for (const json& entry : list)
      if (entry["name"] == name) return entry;
    return json();
  };
  const json settings = find(look["buttons"], "Settings");
  ASSERT_FALSE(settings.is_null()) << look["buttons"];
  EXPECT_EQ(settings["layer"], "hud");
  const json sign = find(look["labels"], "Shop Sign");
  ASSERT_FALSE(sign.is_null()) << look["labels"];
  EXPECT_EQ(sign["layer"], "world");
  // Settings sits in the top left corner, and the signs stand over the garage below it.
  const std::vector<double> corner = settings["rect"], middle = sign["rect"];
  // A rect is x, y, width and height as fractions of the screen. The first two numbers bound the
  // corner and the last two make sure that the button is not tiny.
  EXPECT_TRUE(corner[0] < 0.2 && corner[1] < 0.1 && corner[2] > 0.05 && corner[3] > 0.03) << settings;
  // `corner[1] + corner[3]` is the lower edge of Settings, so the sign must begin beneath it. The
  // other half keeps the sign's right edge on the screen.
  EXPECT_TRUE(middle[1] > corner[1] + corner[3] && middle[0] + middle[2] <= 1) << sign;
}

TEST_F(DriveTest, ALookTellsEachPieceOfNewsOnce) {
  Start(SceneId::Dots);
  game().publisher.GameInteractable();
  // The byte FF never occurs in UTF-8, so this also shows that an answer with such text can still
  // be written and parsed.
  LogInfo("bad \xFF byte");
  const json first = Ask("look");
  EXPECT_EQ(first["publisher"], json::parse(R"([{"call":"interactable"}])"));
  EXPECT_EQ(first["log"].size(), 1U);
  // The first look took the news away, so nothing is left for this one.
  const json second = Ask("look");
  EXPECT_TRUE(second["publisher"].empty() && second["log"].empty());
}

TEST_F(DriveTest, WhatCannotBeDoneIsRefusedWithItsReason) {
  Start(SceneId::Raft);
  // The rows share one session, and a refusal must leave it fit for the next. The last row also
  // succeeds with two commands that change what is on the screen, so a new row belongs before it.
  for (const auto& [command, reason] : {std::pair{"dance", "no command"},
                                        {"wait", "not a number"},
                                        {"wait -1", "not a number"},
                                        {"wait 1 2", "too much"},
                                        {"touch 2 0", "not a number"},
                                        {"videos maybe", "neither"},
                                        {"key F13", "no use"},
                                        {"press", "missing"},
                                        {"press WinRound", "hidden"},
                                        {"walk 50 10", "no further"},
                                        {"shot /nowhere/a.png", "/nowhere/a.png"},
                                        {"key F1\nwait 1\npress Play", "covered"}}) {
    const json answer = Ask(command);
    EXPECT_EQ(answer["ok"], false) << command;
    // `value` gives an empty text if there is no error, so a command that wrongly succeeds fails
    // the check instead of throwing.
    EXPECT_THAT(answer.value("error", ""), HasSubstr(reason));
  }
}

TEST(DriveProgram, PrintsOnlyAnswersAndPlaysTheSameWithAndWithoutPictures) {
  const TemporaryFolder folder;
  const auto play = [&](const std::string& middle) {
    // The doubled backslashes reach the shell as `\n`, which `printf` turns into line ends.
    return RunShell(
        "cd '" + folder.Path().string() + "' && printf 'wait 1\\nwalk 4 10\\n" + middle +
        "\\npress SpawnPiranhas\\nwalk 0 6\\nlook\\n' | playtest --seed 3 drive --scene raft --size 180x320");
  };
  const ProgramRun drawn = play("shot raft.png");
  EXPECT_EQ(drawn.status, 0);
  // Six commands make six answers: wait, walk, the one in the middle, press, walk and look.
  // Anything else in the output breaks the match.
  EXPECT_THAT(drawn.output, testing::MatchesRegex("(\\{\"ok\":true[^\n]*\\}\n){6}"));
  // "wait 0" stands in for the shot so that the number of answers stays the same. The look at the
  // end would show any difference in the game that the picture had caused.
  EXPECT_EQ(drawn.output, play("wait 0").output);
  EXPECT_GT(std::filesystem::file_size(folder.Path() / "raft.png"), 10'000U);
}

}  // namespace
}  // namespace lf
