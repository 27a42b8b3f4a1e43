#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>

#include "platform/platform.h"
#include "platform/platform_error.h"

namespace lf {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr IntKey kMap{"Map", -1};
constexpr TextKey kName{"NAME", "Player"};
constexpr DoubleKey kMoney{"Money", 7};

/// While it lives, no file can grow.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit none{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
  }

 private:
  rlimit usual{};
  sighandler_t usualHandler = std::signal(SIGXFSZ, SIG_IGN);
};

class Saving : public testing::Test {
 protected:
  Platform& Start() {
    running.reset();
    return running.emplace(PlatformOptions{folder.Path()});
  }

  static void Frame(Platform& platform, float seconds = 0.01f) {
    platform.BeginFrame(seconds);
    platform.EndFrame();
  }

  void RunSql(const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open((folder.Path() / "save.db").c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
  }

  /// What a game started now would find, were the running one to die.
  int MapOnDisk() const {
    const TemporaryFolder copy;
    std::filesystem::copy(folder.Path(), copy.Path());
    return Platform({copy.Path()}).prefs.Get(kMap);
  }

  TemporaryFolder folder;
  std::optional<Platform> running;
};

TEST_F(Saving, ValuesOutliveTheProcessAndDeletingPreferencesSparesTheMoney) {
  Platform& first = Start();
  first.prefs.Set(kMap, 3);
  first.prefs.Set(kName, "007");
  first.saves.Set(kMoney, 1e15 + 0.5);
  EXPECT_EQ(first.prefs.Get(kMap), 3);
  Frame(first);
  EXPECT_EQ(MapOnDisk(), 3);

  Platform& second = Start();
  EXPECT_EQ(second.prefs.Get(kName), "007");
  second.prefs.DeleteAll();

  Platform& third = Start();
  EXPECT_EQ(third.prefs.Get(kMap), -1);
  EXPECT_EQ(third.prefs.Get(kMap, 5), 5);
  EXPECT_EQ(third.saves.Get(kMoney), 1e15 + 0.5);
}

TEST_F(Saving, AValueOfTheWrongTypeOrNotFiniteReadsAsMissing) {
  RunSql(R"(CREATE TABLE preferences (key TEXT PRIMARY KEY, value);
            CREATE TABLE saves (key TEXT PRIMARY KEY, value REAL);
            INSERT INTO preferences VALUES ('Map', '3'), ('NAME', 4), ('Half', 0.5), ('Huge', 1 << 40), ('Good', 2);
            INSERT INTO saves VALUES ('Money', 1e999), ('Word', 'many'), ('Whole', 500);)");
  Platform& platform = Start();
  for (const char* name : {"Map", "Half", "Huge"})
    EXPECT_EQ(platform.prefs.Get(IntKey{name, -1}), -1) << name;
  EXPECT_EQ(platform.prefs.Get(kName), "Player");
  EXPECT_EQ(platform.saves.Get(kMoney), 7);
  EXPECT_EQ(platform.saves.Get(DoubleKey{"Word"}), 0);
  EXPECT_EQ(platform.prefs.Get(IntKey{"Good"}), 2);
  EXPECT_EQ(platform.saves.Get(DoubleKey{"Whole"}), 500);
  EXPECT_THAT(platform.files.TakeNotices(), IsEmpty());
}

TEST_F(Saving, DamagedSavesAreSetAsideAndThePlayerIsTold) {
  std::ofstream(folder.Path() / "save.db") << "this was once a database, long ago";
  EXPECT_THAT(Start().files.TakeNotices(), testing::ElementsAre(HasSubstr("save.db.damaged-1")));
  RunSql("CREATE TABLE preferences (key TEXT PRIMARY KEY, value); INSERT INTO preferences VALUES ('Map', 3)");

  Platform& platform = Start();
  EXPECT_THAT(platform.files.TakeNotices(), testing::ElementsAre(HasSubstr("save.db.damaged-2")));
  EXPECT_EQ(platform.prefs.Get(kMap), 3) << "what could be read is carried over";
  EXPECT_EQ(platform.files.Read("save.db.damaged-1"), "this was once a database, long ago");
  platform.prefs.Set(kMap, 1);
  EXPECT_EQ(Start().prefs.Get(kMap), 1);
}

TEST_F(Saving, AFullDiskIsReportedOnceKeepsTheOldSaveAndIsTriedAgain) {
  Platform& platform = Start();
  platform.prefs.Set(kMap, 1);
  platform.files.Replace("/notes.json", "old");
  Frame(platform);
  {
    const FullDisk full;
    for (const int map : {2, 3}) {
      platform.prefs.Set(kMap, map);
      platform.files.Replace("/notes.json", "new");
      Frame(platform, 5);
    }
  }
  EXPECT_THAT(platform.files.TakeNotices(), SizeIs(1));
  EXPECT_EQ(MapOnDisk(), 1);
  std::string notes;
  std::ifstream(folder.Path() / "notes.json") >> notes;
  EXPECT_EQ(notes, "old");
  EXPECT_EQ(platform.files.Read("/notes.json"), "new");

  Frame(platform, 5);
  EXPECT_EQ(MapOnDisk(), 3);
  EXPECT_EQ(Start().files.Read("/notes.json"), "new");
}

TEST_F(Saving, AFrameThatWroteNothingNewLeavesTheDiskAlone) {
  Platform& platform = Start();
  platform.prefs.Set(kMap, 1);
  Frame(platform);
  std::filesystem::remove(folder.Path() / "save.db");
  platform.prefs.Set(kMap, 1);
  Frame(platform, 5);
  EXPECT_FALSE(platform.files.Read("save.db"));
}

TEST_F(Saving, ASecondCopyOnTheSameFolderRefusesToStart) {
  Start();
  EXPECT_THROW(Platform({folder.Path()}), PlatformError);
}

TEST_F(Saving, AKilledProcessLeavesWholeEventsOnly) {
  for (int round = 1; round <= 20; ++round) {
    running.reset();
    std::array<int, 2> saved{};
    ASSERT_EQ(pipe(saved.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
      for (Platform& platform = Start();; close(saved[1])) {
        const int map = platform.prefs.Get(kMap, 0) + 1;
        platform.prefs.Set(kMap, map);
        platform.saves.Set(kMoney, map * 100.0);
        Frame(platform);
      }
    }
    close(saved[1]);
    char none = 0;
    ASSERT_EQ(read(saved[0], &none, 1), 0);
    close(saved[0]);
    usleep(round * 370);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Platform& after = Start();
    ASSERT_THAT(after.files.TakeNotices(), IsEmpty());
    ASSERT_GE(after.prefs.Get(kMap), round);
    ASSERT_EQ(after.saves.Get(kMoney), after.prefs.Get(kMap) * 100.0);
  }
}

}  // namespace
}  // namespace lf
