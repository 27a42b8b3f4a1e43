/*
 * Runs `lightfinger` and `playtest` through a shell and judges them from outside, by exit status,
 * printed text and the files they leave. Each test has its own temporary folder as working
 * directory and, in most commands, as `--data-dir`, so saves and locks do not leak between tests.
 * Short refusals go through one shared check. The longer scripts start the game on a virtual X
 * display, steer it with command-line tools and echo markers, which the test then looks for in the
 * output.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/game_data.h"
#include "platform/user_folder.h"
#include "support/loudness_meter.h"
#include "support/program.h"

namespace lf {
namespace {

using testing::HasSubstr;

class Programs : public testing::Test {
 protected:
  // Demands exactly one newline in the combined output, so a command that also prints replies must
  // discard them itself. The redirections added here bind only to the last part of a pipeline,
  // which is why callers wrap pipelines in `sh -c`. Standard input is empty, so a program that
  // reads commands does not wait for them.
  void ExpectRefusal(const std::string& command, int status, std::string_view named) const {
    const ProgramRun run =
        RunShell(fmt::format("cd '{}' && {} 2>&1 </dev/null", folder.Path().string(), command));
    EXPECT_EQ(run.status, status) << command;
    EXPECT_THAT(run.output, HasSubstr(named));
    EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
  }

  TemporaryFolder folder;
};

TEST_F(Programs, ABadOptionGetsOneLineThatNamesItAndStatusTwo) {
  // The inner quotes around ` 540x960` make the shell pass the leading space on as part of the
  // value.
  for (const auto& [option, value] : {std::pair{"--size", "540"},
                                      {"--size", "0x960"},
                                      {"--size", "9x9x9"},
                                      {"--size", "' 540x960'"},
                                      {"--debug=3", ""},
                                      {"--seed", "-1"},
                                      {"--scene", "moon"},
                                      {"--data-dir", "/dev/null"},
                                      {"--network", "maybe"},
                                      {"--fly", ""}}) {
    for (const char* program : {"lightfinger", "playtest drive"}) {
      const std::string_view named(option);
      // Cuts the bare name out of the option. In `--debug=3` the `=` is at 7, so 5 characters from
      // 2 give `debug`. Without a `=`, `find` returns npos, the length stays huge and the rest of
      // the string is taken: `size`.
      ExpectRefusal(fmt::format("{} {} {}", program, option, value), 2, named.substr(2, named.find('=') - 2));
    }
  }
  EXPECT_EQ(RunShell("lightfinger --help && playtest --help").status, 0);
}

TEST_F(Programs, WhatTheMachineLacksGetsOneLine) {
  // Besides the display variables, the runtime folder is pointed at the test's own, where no
  // Wayland socket can be found by its default name.
  ExpectRefusal(
      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=$PWD lightfinger --data-dir .", 1,
      "no display");
  ExpectRefusal("SDL_VIDEODRIVER=dummy lightfinger --data-dir .", 1, "OpenGL ES 3");
  // The test process itself plays the other copy. It must hold the folder until the check is over,
  // and must not do so earlier, because the two commands above use the same folder.
  const UserFolder held(folder.Path());
  ExpectRefusal("playtest drive --data-dir .", 1, "another copy");
}

TEST_F(Programs, AMissingFontOrDataFileIsNamed) {
  // The program is copied next to a private copy of the data, so the files can be damaged below
  // without touching the real ones. `playtest` is expected beside the running test binary.
  const std::filesystem::path data = folder.Path() / "bin" / "data";
  std::filesystem::create_directories(data.parent_path());
  std::filesystem::copy(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest",
                        data.parent_path());
  std::filesystem::copy(std::filesystem::canonical(GameDataFolder()), data,
                        std::filesystem::copy_options::recursive);
  // A configuration that lists no font folders hides the fonts installed on the machine.
  std::ofstream(folder.Path() / "fonts.conf") << "<fontconfig></fontconfig>";

  // The fonts are opened for the first picture, and every data file before the first scene.
  ExpectRefusal(R"(sh -c "echo 'shot seen.png' | FONTCONFIG_FILE=\$PWD/fonts.conf bin/playtest drive \
                   --data-dir . >/dev/null")",
                2, "is not installed");
  for (const char* file : {"waves.json", "maps/casino.json", "bonus/treasury.json", "shops.json"}) {
    // The good file waits under another name while a lone brace, which is not complete JSON, takes
    // its place. Renaming it back overwrites the broken one, so each round has just one bad file.
    std::filesystem::rename(data / file, data / "aside");
    std::ofstream(data / file) << "{";
    // Not even the hideout, which needs none of them, is entered.
    ExpectRefusal(R"(sh -c "echo 'wait 1' | bin/playtest drive --scene hideout --data-dir . >/dev/null")", 2,
                  fmt::format("playtest: {}:", file));
    std::filesystem::rename(data / "aside", data / file);
  }
}

TEST_F(Programs, OnAReadOnlyDiskTheGameGoesOnSaysSoOnceAndLeavesTheSavesAlone) {
  // Making a mount namespace needs rights that not every machine grants, so the test is skipped
  // there.
  if (RunShell("unshare -m true 2>/dev/null").status != 0) GTEST_SKIP() << "no mount namespace can be made";
  // The commands become printf's format string: `\\n` reaches it as `\n` and turns into a line
  // break, and a percent sign would be interpreted.
  const auto inFolder = [this](const char* commands) {
    return RunShell(fmt::format("cd '{}' && printf '{}' | playtest drive --scene raft --data-dir . 2>&1",
                                folder.Path().string(), commands));
  };
  // This run, on a writable disk, creates the saves that the read-only run must leave unchanged.
  ASSERT_EQ(inFolder("wait 1\\npress UnlockFloor\\nwait 1\\n").status, 0);
  const auto files = [this] {
    return RunShell(fmt::format("cd '{}' && cat gamedata.json save.db | md5sum", folder.Path().string()))
        .output;
  };
  const std::string before = files();

  // The folder is bound onto itself and remounted read-only inside a private namespace. The mount
  // therefore disappears with that shell, and the test can still clean up its folder.
  const ProgramRun run = RunShell(fmt::format(
      R"(cd '{}' && unshare -m sh -c 'mount --make-rprivate / && mount --bind "$PWD" "$PWD" &&
         mount -o remount,bind,ro "$PWD" && printf "wait 1\npress ShowFloor\npress UnlockFloor\nwait 1\nlook\n" |
         playtest drive --scene raft --data-dir "$PWD" 2>/dev/null')",
      folder.Path().string()));
  EXPECT_EQ(run.status, 0) << run.output;
  // Five commands are sent, and each is answered by one line.
  EXPECT_EQ(std::ranges::count(run.output, '\n'), 5) << run.output;
  EXPECT_THAT(run.output, HasSubstr(R"("text":"Your progress cannot be saved right now)"));
  EXPECT_THAT(run.output, testing::Not(testing::ContainsRegex("cannot save:.*cannot save:")));
  EXPECT_EQ(files(), before);
}

TEST_F(Programs, TheRealWindowIsPlayedWithTheMouseWithoutASoundCard) {
  // It clicks UNLOCK until the raft has been saved, since it cannot tell when the first frame is up.
  const ProgramRun run = RunShell(fmt::format(R"(cd '{}' && xvfb-run -a -s '-screen 0 800x1000x24' sh -c '
      ALSOFT_DRIVERS=none SDL_VIDEODRIVER=x11 lightfinger --scene raft --data-dir . & game=$!
      window=$(timeout 60 xdotool search --sync --onlyvisible --name Lightfinger)
      for try in $(seq 200); do
        [ -f gamedata.json ] && break
        xdotool mousemove --window $window 169 880 click 1
        sleep 0.3
      done
      kill $game; wait $game; echo "ended with $?"; cat gamedata.json' 2>&1)",
                                              folder.Path().string()));
  EXPECT_THAT(run.output, testing::ContainsRegex(R"("price":[12]00,"unlocked":true)"));
  EXPECT_THAT(run.output, HasSubstr("no sound card"));
  // Had the signal ended the process directly, the shell would report 143, that is 128 + 15. A 0
  // shows that the game handled the request and exited by itself.
  EXPECT_THAT(run.output, HasSubstr("ended with 0"));
}

TEST_F(Programs, ASecondCopyOnTheSameSaveSaysInAWindowThatTheGameIsAlreadyOpen) {
  // The second copy waits on its small window until it is closed.
  const ProgramRun run = RunShell(fmt::format(R"sh(cd '{}' && xvfb-run -a -s '-screen 0 800x1000x24' sh -c '
      export ALSOFT_DRIVERS=none SDL_VIDEODRIVER=x11
      lightfinger --scene raft --data-dir . 2>/dev/null & first=$!
      timeout 60 xdotool search --sync --onlyvisible --name Lightfinger >/dev/null
      lightfinger --data-dir . 2>/dev/null & second=$!
      for try in $(seq 100); do
        [ $(xwininfo -root -tree | grep -c "\"Lightfinger\"") -ge 2 ] && break
        sleep 0.2
      done
      echo "windows: $(xwininfo -root -tree | grep -c "\"Lightfinger\"")"
      kill -0 $second && echo "the second waits"
      kill -9 $second; kill $first; wait' 2>&1)sh",
                                              folder.Path().string()));
  EXPECT_THAT(run.output, HasSubstr("windows: 2"));
  // `kill -0` sends no signal and succeeds only while the process exists, so this text proves that
  // the second copy had not quit.
  EXPECT_THAT(run.output, HasSubstr("the second waits"));
  // Here `flock` plays the other copy by locking the folder for two seconds. The half second
  // before the game starts gives it time to take the lock.
  const ProgramRun alone = RunShell(fmt::format(
      "cd '{}' && (flock -x . sleep 2 & sleep 0.5; lightfinger --data-dir . 2>&1; echo \"status $?\")",
      folder.Path().string()));
  EXPECT_THAT(alone.output, HasSubstr("another copy of the game is using"));
  EXPECT_THAT(alone.output, HasSubstr("status 1"));
}

TEST_F(Programs, ASoundCardThatIsLostIsLookedForAgainAndHeardOnceItIsBack) {
  // This card writes what it plays to a file, and fails once the file reaches the size limit.
  std::ofstream(folder.Path() / "sound.conf")
      << fmt::format("[general]\ndrivers=wave\n[wave]\nfile={}\n", (folder.Path() / "heard.wav").string());
  // The limit counts blocks of 512 bytes, so 200 of them are the 102400 bytes expected below. Only
  // the soft limit is lowered, which lets `prlimit` raise it again. `exec` replaces the subshell
  // with the game, so `$game` is the process that `prlimit` and `kill` must reach.
  const ProgramRun run = RunShell(fmt::format(R"sh(cd '{}' && xvfb-run -a -s '-screen 0 800x1000x24' sh -c '
      export ALSOFT_CONF=sound.conf SDL_VIDEODRIVER=x11
      (ulimit -S -f 200; exec lightfinger --scene raft --data-dir .) & game=$!
      timeout 60 xdotool search --sync --onlyvisible --name Lightfinger >/dev/null
      sleep 4; echo "before: $(stat -c %s heard.wav)"
      prlimit --pid $game --fsize=unlimited:unlimited
      sleep 6; echo "after: $(stat -c %s heard.wav)"
      kill $game; wait $game' 2>&1)sh",
                                              folder.Path().string()));
  EXPECT_THAT(run.output, HasSubstr("before: 102400"));
  EXPECT_THAT(run.output, testing::Not(HasSubstr("after: 102400")));
  EXPECT_THAT(run.output,
              testing::ContainsRegex("the sound card was lost[^\n]*\n(.|\n)*the sound card is back"));
  // The search for the card goes on for seconds, but the loss may be reported only once.
  EXPECT_THAT(run.output, testing::Not(testing::ContainsRegex("was lost(.|\n)*was lost")));
  EXPECT_THAT(run.output, testing::Not(testing::ContainsRegex("Error writing")));
}

TEST_F(Programs, TheRealWindowIsHeardOnBothSpeakersOfASoundCard) {
  // The sound card here is one that writes what it plays to a file.
  const std::filesystem::path heard = folder.Path() / "heard.wav";
  std::ofstream(folder.Path() / "sound.conf")
      << fmt::format("[general]\ndrivers=wave\n[wave]\nfile={}\n", heard.string());
  const ProgramRun run = RunShell(fmt::format(R"(cd '{}' && xvfb-run -a -s '-screen 0 800x1000x24' sh -c '
      ALSOFT_CONF=sound.conf SDL_VIDEODRIVER=x11 lightfinger --scene raft --data-dir . & game=$!
      timeout 60 xdotool search --sync --onlyvisible --name Lightfinger >/dev/null
      sleep 4; kill $game' 2>&1)",
                                              folder.Path().string()));
  EXPECT_THAT(run.output, testing::Not(HasSubstr("no sound card")));

  std::ifstream file(heard, std::ios::binary);
  const std::string wave{std::istreambuf_iterator<char>(file), {}};
  // The samples begin 8 bytes after the tag: 4 for the tag and 4 for the chunk size, which is
  // ignored in favour of the file's real length. With the tag at 60 in a file of 1068 bytes, 1000
  // bytes remain: 250 floats, or 125 per speaker.
  const size_t data = wave.find("data");
  ASSERT_NE(data, std::string::npos);
  std::vector<float> stereo((wave.size() - data - 8) / sizeof(float));
  std::memcpy(stereo.data(), wave.data() + data + 8, stereo.size() * sizeof(float));
  std::vector<float> left;
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    // Both speakers must carry identical samples, so measuring the left one covers the right one
    // too.
    ASSERT_EQ(stereo[i], stereo[i + 1]) << i;
    left.push_back(stereo[i]);
  }
  // Requires over two seconds of sound, so an almost empty file cannot pass.
  ASSERT_GT(left.size(), size_t{2 * kSampleRate});
  EXPECT_THAT(MeasureLoudness(left).truePeak, testing::AllOf(testing::Gt(-20.0), testing::Le(-1.0)));
}

}  // namespace
}  // namespace lf
