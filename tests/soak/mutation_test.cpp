/*
 * Damages saves and shipped data at random, then plays the real program on them in a child
 * process. The fixture makes one sound save, and a round damages something, plays a scene, checks
 * the exit status and what is left on the disk, and puts the sound save back. Tests of the user's
 * own files share ExpectPlayable for this. The test of shipped data does its own checks, as there
 * the program may give up.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "content/scenes/map_scene.h"
#include "frame/keys.h"
#include "platform/game_data.h"
#include "playtest/session.h"
#include "soak/rounds.h"
#include "support/program.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

/// Runs the real program on damaged files, in a copy of its own with a save from the second map.
class Mutations : public testing::Test {
 protected:
  Mutations() {
    // The program reads the data that lies beside it.
    fs::copy(fs::read_symlink("/proc/self/exe").parent_path() / "playtest", place.Path());
    fs::copy(fs::canonical(GameDataFolder()), shipped, fs::copy_options::recursive);
    // Both runs save into `sound`, the master copy that RestoreSave hands out.
    Shell("./playtest campaign --maps 1 --videos --data-dir sound");
    Shell("echo 'wait 1\npress UnlockFloor\nwait 1' | ./playtest drive --scene raft --data-dir sound");
    RestoreSave();
  }

  ProgramRun Shell(const std::string& command) const {
    return RunShell(fmt::format("cd '{}' && {}", place.Path().string(), command));
  }

  void RestoreSave() const {
    // Emptied first, so that a file set aside in one round can't pass for one of the next.
    fs::remove_all(user);
    fs::copy(place.Path() / "sound", user);
  }

  /// The output is what it wrote to standard error. Now and then no file can grow.
  ProgramRun Play(const char* scene, bool fullDisk) const {
    constexpr const char* kCommands = "shot /dev/null\nautoplay 25\nlook\nautoplay 25\nshot /dev/null";
    // `2>&1` comes before `>/dev/null`, so standard error reaches the caller and only standard
    // output is dropped. A run that hangs is stopped after 120 seconds and ends with a status
    // other than 0.
    return Shell(
        fmt::format("{} echo '{}' | timeout 120 ./playtest drive --data-dir user --size 90x160 --scene {} "
                    "2>&1 >/dev/null",
                    fullDisk ? "ulimit -f 0;" : "", kCommands, scene));
  }

  /// Plays on the user's folder as it stands. That has to work, and must not lose `file`.
  void ExpectPlayable(const char* scene, const char* file) {
    const bool fullDisk = random.Int(0, 3) == 0;
    const std::string before = Contents(user / file);
    const ProgramRun run = Play(scene, fullDisk);
    EXPECT_EQ(run.status, 0) << scene << (fullDisk ? " on a full disk: " : ": ") << run.output;

    const fs::path aside = user / (std::string(file) + ".damaged-1");
    const fs::path kept = fs::exists(aside) ? aside : user / file;
    EXPECT_TRUE(fs::exists(kept));
    // A file set aside must hold the damaged bytes unchanged, and so must one left in place on a
    // full disk. Only a file in place on a disk with room may have been rewritten by play.
    EXPECT_TRUE((kept != aside && !fullDisk) || Contents(kept) == before);
    RestoreSave();
  }

  // Cuts the end off, takes out up to 20 bytes or, half of the time, overwrites bytes at random
  // places: 21 draws for 6,000 bytes, as 1 + 6000 / 300. Empty input has no place to choose, hence
  // the fixed answer.
  std::string Garbled(std::string bytes) {
    if (bytes.empty()) return "?";
    const auto anywhere = [&] { return random.Int(0, static_cast<int>(bytes.size()) - 1); };
    const int at = anywhere();
    switch (random.Int(0, 3)) {
      case 0:
        return bytes.substr(0, at);
      case 1:
        return bytes.erase(at, random.Int(1, 20));
      default:
        for (size_t left = 1 + bytes.size() / 300; left > 0; --left) {
          const int index = anywhere();
          bytes[index] = static_cast<char>(random.Int(0, 255));
        }
        return bytes;
    }
  }

  /// Mostly it swaps one value for a troublesome one, which gets further than broken syntax does.
  std::string Mutated(std::string text) {
    constexpr std::array kTroubles = {"0",    "-1",    "1",          "0.0001", "7",    "60",
                                      "-300", "99999", "2147483647", "1e39",   "null", "true",
                                      "\"\"", "\"x\"", "[]",         "{}"};
    // Finds numbers, booleans, strings and flat lists, but no keys, since a string before a colon
    // is left out. The `\w` rejects the stretch from one key's closing quote to the next key's
    // opening one: in `{"a": 3, "b": 4}` only 3 and 4 are found.
    static const std::regex value(R"(-?[0-9][0-9.]*|true|false|"[^"]*"(?![:\w])|\[[^\[\]{}]*\])");
    const std::vector<std::smatch> values(std::sregex_iterator(text.begin(), text.end(), value), {});
    // One time in five even text with values is garbled; text without any always is.
    if (values.empty() || random.Int(0, 4) == 0) return Garbled(text);
    const std::smatch& chosen = random.Pick(values);
    return text.replace(chosen.position(), chosen.length(), random.Pick(kTroubles));
  }

  const char* AnyScene() {
    return random.Pick(std::array{"hideout", "hideout", "heist", "bonus", "town-map"});
  }

  TemporaryFolder place;
  fs::path shipped = place.Path() / "data";
  fs::path user = place.Path() / "user";
  // The seed is fixed and each test gets a fixture of its own, so a test draws the same damage in
  // each run.
  Random random{1};
};

TEST_F(Mutations, OfTheSavesBytes) {
  for (int round = 0; round < Rounds(4, 200); ++round) {
    SCOPED_TRACE(round);
    const std::string damaged = Garbled(Contents(user / "save.db"));
    std::ofstream(user / "save.db", std::ios::binary) << damaged;
    ExpectPlayable(AnyScene(), "save.db");
  }
}

TEST_F(Mutations, OfTheStoredValues) {
  using namespace keys;
  const std::string stamp = "06/01/2030 11:59:00";
  // What each text holds when it is sound, for the mutations to start from.
  const std::map<std::string_view, std::string> sound = {
      {kStartZoneData.name, "1;1;1;2.5;10;0.5"},
      {kPreviousSession.name, "2;1"},
      {kBonusTime.name, stamp},
      {kBetterWeaponTimer.name, stamp},
      {kSpecialHelperTime.name, stamp},
      {kTwoTimesEarningsTimer.name, stamp},
      {kZemStoreItems.name, ReadGameData("Resources/ZemStoreItemLibrary.json")},
      {kUpgradeValues.name, R"({"jumpForce": 3})"}};
  const auto soundText = [&](const TextKey& key) {
    const auto found = sound.find(key.name);
    // A text with no sample above starts from what the key gives when it is missing.
    return found == sound.end() ? std::string(key.missing) : found->second;
  };
  for (int round = 0; round < Rounds(6, 300); ++round) {
    std::string change;
    {
      // The block closes the platform before the program opens the same save.
      Platform platform({user});
      const IntKey whole = random.Pick(kEveryIntKey);
      platform.prefs.Set(whole,
                         random.Pick(std::array{INT32_MIN, -1, 0, 3, 18, 1000, INT32_MAX - 1, INT32_MAX}));
      const DoubleKey money = random.Pick(kEveryDoubleKey);
      platform.saves.Set(
          money, random.Pick(std::array{-1e308, -5.0, 0.0, 1e-300, 0.5, 500.0, 3e9, 1e19, 1e39, 1.7e308}));
      const TextKey text = random.Pick(kEveryTextKey);
      platform.prefs.Set(text, Mutated(soundText(text)));
      change = fmt::format("{} = {}, {} = {}, {} = {:.80}", whole.name, platform.prefs.Get(whole), money.name,
                           platform.saves.Get(money), text.name, platform.prefs.Get(text));
    }
    SCOPED_TRACE(change);
    ExpectPlayable(AnyScene(), "save.db");
  }
}

TEST_F(Mutations, OfTheRaftsFile) {
  for (int round = 0; round < Rounds(4, 100); ++round) {
    const std::string damaged = Mutated(Contents(user / "gamedata.json"));
    SCOPED_TRACE(damaged);
    std::ofstream(user / "gamedata.json") << damaged;
    ExpectPlayable("raft", "gamedata.json");
  }
}

TEST_F(Mutations, OfTheShippedFilesGiveAWorkingGameOrOneLineThatNamesTheFile) {
  std::vector<fs::path> tables;
  for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
    const fs::path file = entry.path().lexically_relative(shipped);
    if (file.extension() == ".json" && std::ranges::count(Maps(), file.string(), &MapInfo::file) == 0)
      tables.push_back(file);
  }
  // A folder is listed in no fixed order, so unsorted tables could make the same seed pick other
  // files.
  std::ranges::sort(tables);

  for (int round = 0; round < Rounds(6, 400); ++round) {
    const int map = random.Int(0, kMapCount - 1);
    // In even rounds this is the map whose file gets damaged, so that the heist loads it.
    Platform({user}).prefs.Set(keys::kMap, map);
    const bool ofTheMap = round % 2 == 0;
    const fs::path file = ofTheMap ? fs::path(Maps()[map].file) : random.Pick(tables);
    const std::string sound = Contents(shipped / file);
    const std::string damaged = Mutated(sound);
    std::ofstream(shipped / file) << damaged;

    // Shows 100 characters from 60 before the first difference, or from the start if that is
    // nearer: a change at 200 shows from 140, one at 20 from 0.
    const auto differs = std::ranges::mismatch(sound, damaged).in2 - damaged.begin();
    SCOPED_TRACE(fmt::format("{}: {}", file.string(), damaged.substr(std::max(differs - 60, 0L), 100)));
    const bool bonus = file.string().find("bonus") != std::string::npos;
    Platform({user}).prefs.Set(keys::kBonusMap, random.Int(0, 2));
    const ProgramRun run = Play(bonus ? "bonus" : (ofTheMap ? "heist" : "hideout"), random.Int(0, 3) == 0);
    if (run.status != 0) {
      // Giving up is allowed, but only with status 2 and a last line that names a JSON file or the
      // data folder. A hang ends with 124 and fails here.
      EXPECT_EQ(run.status, 2) << run.output;
      EXPECT_THAT(run.output, testing::ContainsRegex("(^|\n)playtest: [^\n]*(\\.json|/data/)[^\n]*\n$"));
    }
    EXPECT_TRUE(fs::exists(user / "save.db"));
    // RestoreSave covers only the user's folder, so the shipped file is put back by hand.
    std::ofstream(shipped / file) << sound;
    RestoreSave();
  }
}

}  // namespace
}  // namespace lf
