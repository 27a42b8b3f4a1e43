/*
 * Runs the built mapgen program through a shell in a temporary folder, and judges it by its exit
 * status, its output and the files it leaves. The window test runs it on a virtual display, sends
 * it key presses and reads its log.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/user_folder.h"
#include "support/program.h"

namespace lf {
namespace {

using testing::HasSubstr;

class MapgenProgram : public testing::Test {
 protected:
  // RunShell keeps only standard output, so errors are sent there too. The options go in unquoted,
  // for the shell to split into words.
  ProgramRun Run(const std::string& options) const {
    return RunShell(fmt::format("cd '{}' && mapgen {} 2>&1 </dev/null", folder.Path().string(), options));
  }

  std::string Contents(const char* file) const {
    std::ostringstream text;
    text << std::ifstream(folder.Path() / file).rdbuf();
    return text.str();
  }

  TemporaryFolder folder;
};

TEST_F(MapgenProgram, TheSameSeedWritesTheSameFileAndAPicture) {
  ASSERT_EQ(Run("--seed 12 --out a.json --preview a.png").status, 0);
  ASSERT_EQ(Run("--seed 12 --out b.json").status, 0);
  EXPECT_EQ(Contents("a.json"), Contents("b.json"));
  EXPECT_THAT(Contents("a.json"), HasSubstr("\"name\": \"Seed 12\""));
  EXPECT_GT(std::filesystem::file_size(folder.Path() / "a.png"), 50'000U);

  ASSERT_EQ(Run("--seed 12 --size 40x60 --rooms 6 --min-room 5x5 --max-room 12x12 --out c.json").status, 0);
  EXPECT_NE(Contents("c.json"), Contents("a.json"));
}

TEST_F(MapgenProgram, WhatGivesNoMapIsOneLineWithTheSeedAndWhatToChangeAndNoFile) {
  for (const auto& [options, advice] : {std::pair{"--rooms 0", "1 to 100 rooms"},
                                        {"--size 8x50", "whole numbers from 10"},
                                        {"--min-room 2x9", "smallest room"},
                                        {"--max-room 40x16", "largest room"},
                                        {"--rooms 100 --max-room 28x28", "fewer or smaller rooms"}}) {
    const ProgramRun run = Run(fmt::format("--seed 9 {} --out map.json --preview map.png", options));
    EXPECT_NE(run.status, 0) << options;
    EXPECT_THAT(run.output, HasSubstr("seed 9: "));
    EXPECT_THAT(run.output, HasSubstr(advice));
    EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
    // All cases share one folder, so a file left by one of them fails the check from then on.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << options;
  }
}

TEST_F(MapgenProgram, ItsWindowLaysOutAnotherBuildingWhenSpaceIsPressed) {
  // Space is pressed until the log holds two "Sob:" lines, at most 100 times with 0.3 s between,
  // so a press that has no effect does not fail the test. The tool is waited for after the kill,
  // so that it has ended before its log is printed.
  const ProgramRun run = RunShell(fmt::format(R"(cd '{}' && xvfb-run -a -s '-screen 0 1000x1000x24' sh -c '
      SDL_VIDEODRIVER=x11 mapgen --seed 5 > log.txt 2>&1 & tool=$!
      window=$(timeout 60 xdotool search --sync --onlyvisible --name Lightfinger)
      for try in $(seq 100); do
        [ $(grep -c "Sob:" log.txt) -ge 2 ] && break
        xdotool key --window $window space
        sleep 0.3
      done
      kill $tool; wait $tool; cat log.txt' 2>&1)",
                                              folder.Path().string()));
  // The first building is seed 5's; the next one's seed is drawn and printed, to be entered again.
  EXPECT_THAT(run.output, testing::ContainsRegex("Sob: [0-9]+\n(.*\n)*.*[0-9]+\n(.*\n)*.*Sob: [0-9]+"));
}

}  // namespace
}  // namespace lf
