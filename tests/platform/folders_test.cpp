/*
 * Checks how the folders for saves and caches follow from the environment, and which names of game
 * data are turned down. Each case sets its three variables for one turn of the loop, so that no
 * case sees another's. The data folder is set for the whole program, so the second test puts the
 * usual one back.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/game_data.h"
#include "platform/platform_error.h"
#include "platform/user_folder.h"
#include "support/scoped_variable.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

/// The homes that the environment names, for as long as it lives; a null value unsets one.
struct Homes {
  ScopedVariable home;
  ScopedVariable data;
  ScopedVariable cache;
};

TEST(UserFolders, RelativeFoldersAreIgnoredAndAnEmptyHomeIsRefused) {
  struct Case {
    const char* home;
    const char* data;
    const char* cache;
    const char* save;
    const char* bakes;
  };
  const Case kCases[] = {
      {"/home/ann", nullptr, nullptr, "/home/ann/.local/share/lightfinger", "/home/ann/.cache/lightfinger"},
      {"/home/ann", "/d", "/c", "/d/lightfinger", "/c/lightfinger"},
      {"/home/ann", "d", "", "/home/ann/.local/share/lightfinger", "/home/ann/.cache/lightfinger"},
      {"ann", "d", "c", nullptr, ""},
      {"", nullptr, nullptr, nullptr, ""},
      {"", "/d", nullptr, "/d/lightfinger", ""},
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(testing::Message() << test.home << " " << (test.data ? test.data : "-"));
    const Homes homes{{"HOME", test.home}, {"XDG_DATA_HOME", test.data}, {"XDG_CACHE_HOME", test.cache}};
    // A null save marks a case with no usable folder: "ann" and "d" are relative, so Usual()
    // throws. Cache() answers the same lack with an empty path.
    if (test.save) {
      EXPECT_EQ(UserFolder::Usual(), test.save);
    } else {
      EXPECT_THROW(UserFolder::Usual(), PlatformError);
    }
    EXPECT_EQ(UserFolder::Cache(), test.bakes);
  }
}

TEST(GameData, NamesThatLeaveTheDataFolderAndFilesThatAreNotFilesAreRefused) {
  const TemporaryFolder data;
  const fs::path usual = GameDataFolder();
  SetGameDataFolder(data.Path() / "data");
  fs::create_directories(data.Path() / "data/maps");
  std::ofstream(data.Path() / "secret.json") << "{}";
  std::ofstream(data.Path() / "data/maps/one.json") << "{}";
  ASSERT_EQ(mkfifo((data.Path() / "data/maps/pipe.json").c_str(), 0644), 0);
  EXPECT_EQ(ReadGameData("maps/one.json"), "{}");
  // The first two names lead to secret.json, which exists beside the data folder, so it is the way
  // out that is refused and not a missing file.
  for (const char* name : {"maps/../../secret.json", "../secret.json", "/etc/hostname", "maps/pipe.json", ""})
    EXPECT_THROW(ReadGameData(name), DataError) << name;
  SetGameDataFolder(usual);
}

}  // namespace
}  // namespace lf
