#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <array>
#include <sstream>

#include "frame/progress.h"
#include "playtest/campaign.h"
#include "playtest/session.h"
#include "soak/rounds.h"

namespace lf {
namespace {

using namespace keys;

/// What the autopilot saved after nineteen maps from the first seed.
constexpr std::string_view kLateSave =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY, value);"
    "CREATE TABLE saves (key TEXT PRIMARY KEY, value REAL);"
    "INSERT INTO preferences VALUES ('Attempt', 0), ('BonusLevel', 2), ('BonusTime', '05/01/2030 12:00:00'),"
    "  ('Level', 0), ('Map', 2), ('Map_Fake', 19), ('Paintings', ''), ('PreviousSession', '0;19'),"
    "  ('StartZoneData', ''), ('Tutorial', 1), ('alarm', 1), ('alarmFAKE', 1), ('alarmUpgrade', 2),"
    "  ('companionsUpgrade', 2), ('damage', 1), ('damageFAKE', 19), ('fireRate', 1), ('fireRateFAKE', 11),"
    "  ('gunUpgrade', 2), ('health', 5), ('healthFAKE', 5), ('healthUpgrade', 2), ('helpers', 3),"
    "  ('helpersFAKE', 3), ('stealingSpeed', 2), ('stealingSpeedFAKE', 2);"
    "INSERT INTO saves VALUES ('Money', 22006809400), ('StartingMoney', 20551719300);";

/// Every key that the game reads.
std::vector<std::string_view> EveryKey() {
  std::vector<std::string_view> names;
  for (const IntKey& key : kEveryIntKey) names.push_back(key.name);
  for (const TextKey& key : kEveryTextKey) names.push_back(key.name);
  for (const DoubleKey& key : kEveryDoubleKey) names.push_back(key.name);
  return names;
}

constexpr std::string_view kOddValues[] = {
    "'many'", "''", "-1", "1e308", "-1e308", "4611686018427387904", "x'00ff'", "printf('%.*c', 100000, '7')"};

struct Damage {
  std::string_view key;
  std::string value;
};

std::ostream& operator<<(std::ostream& out, const Damage& damage) {
  return out << damage.key << " = " << damage.value.substr(0, 40);
}

/// Each key with one odd value in every check, and with all of them under the soak.
std::vector<Damage> Damages() {
  std::vector<Damage> damages;
  const size_t values = Rounds(1, std::size(kOddValues));
  const std::vector<std::string_view> keys = EveryKey();
  for (size_t key = 0; key < keys.size(); ++key) {
    for (size_t value = 0; value < values; ++value) {
      damages.push_back({keys[key], std::string(kOddValues[(key + value + 5) % std::size(kOddValues)])});
    }
  }
  // The gun of this very map, given a fire rate that no upgrade reaches.
  damages.push_back({kStartZoneData.name, "'19;1;0.0000000001;4;0.01;0.01'"});
  return damages;
}

void RunSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(database);
  sqlite3_close(database);
}

/// Plays until that many more maps are completed, and says whether the tutorial came up on the way.
bool PlayAndSeeTheTutorial(Session& session, int maps) {
  bool tutorial = false;
  session.afterFrame = [&] {
    tutorial |= session.game.engine.scenes.ActiveIndex() == static_cast<int>(SceneId::Tutorial);
  };
  session.game.Start(SceneId::Hideout);
  std::ostringstream heists;
  EXPECT_NO_THROW(PlayCampaign(session, {.maps = maps}, heists)) << heists.str();
  return tutorial;
}

class DamagedSave : public testing::TestWithParam<Damage> {};

// Whatever one value holds, the player goes on from the late save: past the tutorial, with the stalls
// that were earned, and able to win maps.
TEST_P(DamagedSave, LetsTheAutopilotCompleteTwoMoreMaps) {
  const TemporaryFolder folder;
  std::string sql(kLateSave);
  const bool money = GetParam().key == kMoney.name || GetParam().key == kStartingMoney.name;
  sql += fmt::format("INSERT OR REPLACE INTO {} VALUES ('{}', {});", money ? "saves" : "preferences",
                     GetParam().key, GetParam().value);
  RunSql(folder.Path() / "save.db", sql);

  Session session({.platform = {folder.Path()}, .seed = 1});
  EXPECT_FALSE(PlayAndSeeTheTutorial(session, 2));

  const Preferences& prefs = session.game.platform.prefs;
  EXPECT_EQ(prefs.Get(kTutorial), 1);
  EXPECT_GE(prefs.Get(kHelpers), 1);
  for (const IntKey shop : {kCompanionsUpgrade, kGunUpgrade, kAlarmUpgrade}) {
    EXPECT_NE(prefs.Get(shop), static_cast<int>(ShopUnlockState::Locked)) << shop.name;
  }
}

// The hideout then asks for a second helper before anything else, which the tutorial's reward pays for.
TEST(DamagedSave, RightAfterTheTutorialStillPaysForTheSecondHelper) {
  const TemporaryFolder folder;
  RunSql(folder.Path() / "save.db",
         "CREATE TABLE preferences (key TEXT PRIMARY KEY, value);"
         "CREATE TABLE saves (key TEXT PRIMARY KEY, value REAL);"
         "INSERT INTO preferences VALUES ('Tutorial', 1), ('companionsUpgrade', 2);"
         "INSERT INTO saves VALUES ('Money', 'many');");
  Session session({.platform = {folder.Path()}, .seed = 1});
  EXPECT_FALSE(PlayAndSeeTheTutorial(session, 1));
  EXPECT_GE(session.game.platform.prefs.Get(kHelpers), 2);
}

INSTANTIATE_TEST_SUITE_P(EachKey, DamagedSave, testing::ValuesIn(Damages()));

}  // namespace
}  // namespace lf
