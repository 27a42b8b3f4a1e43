/*
 * Checks that what the game saves outlives crashes, full disks, damaged files, foreign layouts and
 * missing permissions. A typical test lays out a folder by hand or through a first game, starts a
 * game on it with Start(), and compares what that game reads, what it tells the player and which
 * bytes are left. A value that is set reaches save.db in a frame or as the game ends, and
 * MapOnDisk() looks for it there through a second game on a copy of the folder. The faults come
 * from FullDisk and FaultyDisk, and last as long as those objects live or until a test clears
 * them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <sstream>

#include "platform/platform.h"
#include "platform/platform_error.h"
#include "soak/rounds.h"
#include "support/faulty_disk.h"

namespace lf {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr IntKey kMap{"Map", -1};
constexpr TextKey kName{"NAME", "Player"};
constexpr DoubleKey kMoney{"Money", 7};

/// While it lives, no file can grow.
class FullDisk {
 public:
  // Lowers only the soft limit and keeps the hard one, since a process without privileges could
  // not raise a hard limit again in the destructor.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit none{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  // The limit goes back up before the handler returns, so that no write can meet the limit while
  // the signal would still end the process.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
  }

 private:
  rlimit usual{};
  // A write beyond the limit raises SIGXFSZ, which ends the process by default; ignored, it lets
  // the write fail with EFBIG instead. As a member's initializer this runs before the
  // constructor's body, so before the limit drops.
  sighandler_t usualHandler = std::signal(SIGXFSZ, SIG_IGN);
};

/// The size of a database's pages, from its header.
size_t BigEndianPageSize(std::string_view bytes) {
  // The size is two bytes, the high one first: 0x10 0x00 gives 4096. The casts to unsigned char
  // keep a byte such as 0x80 from turning negative before the shift.
  const auto size = static_cast<size_t>(static_cast<unsigned char>(bytes.at(16)) << 8 |
                                        static_cast<unsigned char>(bytes.at(17)));
  // 65536 does not fit into two bytes, so the header writes it as 1.
  return size == 1 ? 65536 : size;
}

// A file that is missing or empty gives an empty string, so a test that needs one to exist has to
// check that separately.
std::string ReadWhole(const std::filesystem::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

// Counts the entries of the folder itself, whatever their kind, without going into subfolders.
ptrdiff_t FilesIn(const std::filesystem::path& folder) {
  return std::distance(std::filesystem::directory_iterator(folder), {});
}

class Saving : public testing::Test {
 protected:
  // The old game must be gone before the new one is made, as two on the same folder are refused. A
  // reference from an earlier Start() is dead after this call.
  Platform& Start() {
    running.reset();
    return running.emplace(PlatformOptions{folder.Path()});
  }

  // The default is a short frame. Tests that wait for a failed save to be tried again pass 5
  // seconds.
  static void Frame(Platform& platform, float seconds = 0.01f) {
    platform.BeginFrame(seconds);
    platform.EndFrame();
  }

  /// Leaves a save of `map` behind, as a game that has ended does.
  void Saved(int map) {
    Start().prefs.Set(kMap, map);
    Frame(*running);
    running.reset();
  }

  // Opening creates save.db if it is not there, so this also lays out saves that no game has
  // written.
  void RunSql(const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open((folder.Path() / "save.db").c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_close(database);
  }

  std::string Bytes() const { return ReadWhole(folder.Path() / "save.db"); }

  /// What a game started now would find, were the running one to die.
  int MapOnDisk() const {
    // The running game keeps its folder to itself, so the second one opens a copy. Without a saved
    // map the answer is -1, the key's own default.
    const TemporaryFolder copy;
    std::filesystem::copy(folder.Path(), copy.Path());
    return Platform({copy.Path()}).prefs.Get(kMap);
  }

  /// Another user plays here, over a save that the owner of the folder keeps, and sets a map. 0 if the
  /// game started on `map` and the player was told once, with `notice`; otherwise what went wrong.
  int PlayedByAnotherUser(int map, std::string_view notice) {
    constexpr int kOtherUser = 65534;
    const pid_t child = fork();
    if (child == 0) {
      // The order matters: once the user is changed, the process may no longer change its groups.
      // Leaving with 10 tells this failure from a wrong map (11) and a wrong notice (12).
      if (setgroups(0, nullptr) != 0 || setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0) _exit(10);
      Platform platform({folder.Path()});
      const std::vector<std::string> notices = platform.files.TakeNotices();
      if (platform.prefs.Get(kMap) != map) _exit(11);
      platform.prefs.Set(kMap, 5);
      // Each long frame gives saving another chance to fail, and still only one notice may come,
      // at the start or later.
      for (int frame = 0; frame < 3; ++frame) Frame(platform, 5);
      const std::vector<std::string> later = platform.files.TakeNotices();
      const bool told = notices.size() + later.size() == 1 &&
                        (notices.empty() ? later : notices)[0].find(notice) != std::string::npos;
      // _exit leaves without running destructors or the test framework's own ending, which belong
      // to the parent.
      _exit(told ? 0 : 12);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that was ended by a signal has no exit code and gives -1, which no expected result
    // matches.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  /// Copies `names` out of `from` into `to` while the save in `from` is caught in the middle of a write
  /// that has reached its disk: the save holds part of the write, its journal what the save held before.
  static void CopyCaughtInAWrite(const std::filesystem::path& from, const std::filesystem::path& to,
                                 std::initializer_list<const char*> names) {
    sqlite3* database = nullptr;
    sqlite3_open((from / "save.db").c_str(), &database);
    const std::string filler = fmt::format("'{}'", std::string(3000, 'x'));
    // With room for a single page in its cache, SQLite has to write changed pages into the save
    // before the transaction ends, and it writes their old contents to the journal first. The 40
    // rows of 3000 letters are far more than fits.
    std::string sql = "PRAGMA cache_size = 1; BEGIN;";
    for (int i = 0; i < 40; ++i)
      sql += fmt::format("INSERT INTO preferences VALUES ('Filler{}', {});", i, filler);
    sql += "UPDATE preferences SET value = 4 WHERE key = 'Map';";
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    // The copies must be taken while the transaction is open: the rollback below restores the save
    // in `from` and does away with its hot journal.
    for (const char* name : names) std::filesystem::copy_file(from / name, to / name);
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(database);
  }

  TemporaryFolder folder;
  // Declared after the folder and so destroyed before it: the game ends while its folder is still
  // there.
  std::optional<Platform> running;
};

TEST_F(Saving, ValuesOutliveTheProcessAndDeletingPreferencesSparesTheMoney) {
  Platform& first = Start();
  first.prefs.Set(kMap, 3);
  first.prefs.Set(kName, "007");
  // The half survives only if the number is kept as a full double: near 1e15 neighbouring doubles
  // are 0.125 apart, while a float or a text of 15 digits would lose it. In the same way "007"
  // must stay a text and not become 7.
  first.saves.Set(kMoney, 1e15 + 0.5);
  EXPECT_EQ(first.prefs.Get(kMap), 3);
  Frame(first);
  EXPECT_EQ(MapOnDisk(), 3);

  Platform& second = Start();
  EXPECT_EQ(second.prefs.Get(kName), "007");
  // No frame follows, so the deletion has to be on disk by the time Start() has ended this game.
  second.prefs.DeleteAll();

  Platform& third = Start();
  EXPECT_EQ(third.prefs.Get(kMap), -1);
  EXPECT_EQ(third.prefs.Get(kMap, 5), 5);
  EXPECT_EQ(third.saves.Get(kMoney), 1e15 + 0.5);
}

TEST_F(Saving, AValueOfTheWrongTypeOrNotFiniteReadsAsMissing) {
  // The untyped column keeps '3' as a text, 1 << 40 is too large for an int, and 1e999 becomes
  // infinity. 'many' stays a text even in a REAL column, while 500 is stored there as 500.0 and
  // reads well. Each bad value gives its key's default and leaves its neighbours alone.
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
  // A bad value is no damage to the save, so the player hears nothing.
  EXPECT_THAT(platform.files.TakeNotices(), IsEmpty());
}

TEST_F(Saving, DamagedSavesAreSetAsideAndThePlayerIsTold) {
  std::ofstream(folder.Path() / "save.db") << "this was once a database, long ago";
  EXPECT_THAT(Start().files.TakeNotices(), testing::ElementsAre(HasSubstr("save.db.damaged-1")));
  // This one is a sound database but lacks the table of saves, so it counts as another version's:
  // it is set aside under a different name, and its map goes on in the new save.
  RunSql("CREATE TABLE preferences (key TEXT PRIMARY KEY, value); INSERT INTO preferences VALUES ('Map', 3)");

  Platform& platform = Start();
  EXPECT_THAT(platform.files.TakeNotices(), testing::ElementsAre(HasSubstr("save.db.other-version-1")));
  EXPECT_EQ(platform.prefs.Get(kMap), 3) << "what could be read is carried over";
  EXPECT_EQ(platform.files.Read("save.db.damaged-1"), "this was once a database, long ago");
  platform.prefs.Set(kMap, 1);
  EXPECT_EQ(Start().prefs.Get(kMap), 1);
}

TEST_F(Saving, ASaveThatCanNeitherBeReadNorMovedIsNeverWrittenOver) {
  std::ofstream(folder.Path() / "save.db") << "this was once a database, long ago";
  FaultyDisk disk;
  // With the rename failing, the unreadable file cannot be set aside, and writing a new save would
  // destroy it.
  disk.failingRename = "save.db";
  Platform& platform = Start();
  EXPECT_THAT(platform.files.TakeNotices(), testing::ElementsAre(HasSubstr("cannot be saved")));
  platform.prefs.Set(kMap, 2);
  Frame(platform, 5);
  EXPECT_EQ(Bytes(), "this was once a database, long ago");

  // Once the file can be moved, the next try sets it aside and writes the map that was held in
  // memory all along.
  disk.failingRename.clear();
  Frame(platform, 5);
  EXPECT_THAT(platform.files.TakeNotices(),
              testing::ElementsAre(AllOf(HasSubstr("could not be read"), HasSubstr("save.db.damaged-1"))));
  EXPECT_EQ(MapOnDisk(), 2);
}

TEST_F(Saving, AFullDiskIsReportedOnceKeepsTheOldSaveAndIsTriedAgain) {
  Platform& platform = Start();
  platform.prefs.Set(kMap, 1);
  platform.files.Replace("/notes.json", "old");
  Frame(platform);
  {
    // The limit holds for the whole process, so it has to end before MapOnDisk(), which writes a
    // copy of the folder.
    const FullDisk full;
    for (const int map : {2, 3}) {
      platform.prefs.Set(kMap, map);
      platform.files.Replace("/notes.json", "new");
      Frame(platform, 5);
    }
  }
  // Two values and two files failed to be written, over two frames, and the player is told once.
  EXPECT_THAT(platform.files.TakeNotices(), SizeIs(1));
  EXPECT_EQ(MapOnDisk(), 1);
  std::string notes;
  std::ifstream(folder.Path() / "notes.json") >> notes;
  EXPECT_EQ(notes, "old");
  // The game itself reads the newest contents, though the disk still holds the old ones.
  EXPECT_EQ(platform.files.Read("/notes.json"), "new");

  Frame(platform, 5);
  EXPECT_EQ(MapOnDisk(), 3);
  EXPECT_EQ(Start().files.Read("/notes.json"), "new");
}

TEST_F(Saving, AFrameThatWroteNothingNewLeavesTheDiskAlone) {
  Platform& platform = Start();
  platform.prefs.Set(kMap, 1);
  Frame(platform);
  // With the save taken away beneath the game, a write would show as a new file. Setting the value
  // it already has must not cause one.
  std::filesystem::remove(folder.Path() / "save.db");
  platform.prefs.Set(kMap, 1);
  Frame(platform, 5);
  EXPECT_FALSE(platform.files.Read("save.db"));
}

TEST_F(Saving, ASecondCopyOnTheSameFolderRefusesToStart) {
  Start();
  // The first game still lives in `running` and holds the folder.
  EXPECT_THROW(Platform({folder.Path()}), PlatformError);
}

TEST_F(Saving, AKilledProcessLeavesWholeEventsOnly) {
  for (int round = 1; round <= 20; ++round) {
    // The game of the last round must end before the fork, or the child could not start on the
    // folder.
    running.reset();
    std::array<int, 2> saved{};
    ASSERT_EQ(pipe(saved.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
      // The child saves without end until it is killed. It closes its end of the pipe after the
      // first whole frame, which tells the parent that one save is done.
      for (Platform& platform = Start();; close(saved[1])) {
        const int map = platform.prefs.Get(kMap, 0) + 1;
        platform.prefs.Set(kMap, map);
        platform.saves.Set(kMoney, map * 100.0);
        Frame(platform);
      }
    }
    // The parent's own copy of the writing end has to go, or the read below would never see the
    // end of the pipe.
    close(saved[1]);
    char none = 0;
    ASSERT_EQ(read(saved[0], &none, 1), 0);
    close(saved[0]);
    // The wait grows from 370 microseconds to 7400, so that the kill falls on different moments of
    // a save.
    usleep(round * 370);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Platform& after = Start();
    ASSERT_THAT(after.files.TakeNotices(), IsEmpty());
    // Each round adds at least one to the map before the kill, so after round 5 it is 5 or more. A
    // lower number would mean that a finished save was lost.
    ASSERT_GE(after.prefs.Get(kMap), round);
    // Map and money are set in the same frame, so a save that holds one without the other was
    // torn.
    ASSERT_EQ(after.saves.Get(kMoney), after.prefs.Get(kMap) * 100.0);
  }
}

TEST_F(Saving, ASaveLaidOutByAnotherVersionIsSetAsideAndWhatItHoldsGoesOnInANewOne) {
  // Each of these would refuse this version's writes, or the rows that it writes.
  struct Layout {
    const char* tables;
    const char* after = "";
  };
  const Layout kLayouts[] = {
      {"CREATE TABLE preferences (key TEXT PRIMARY KEY, value, since INTEGER NOT NULL DEFAULT 0)"},
      {"CREATE TABLE preferences (key TEXT PRIMARY KEY, value CHECK (typeof(value) <> 'text'))"},
      {"CREATE TABLE preferences (key TEXT PRIMARY KEY, value ANY) STRICT"},
      {"CREATE TABLE preferences (key TEXT PRIMARY KEY, value)",
       "CREATE TRIGGER sealed BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'sealed'); END"},
      {"CREATE TABLE stored (key TEXT PRIMARY KEY, value); CREATE VIEW preferences AS SELECT * FROM stored"},
  };
  for (const auto& [tables, after] : kLayouts) {
    SCOPED_TRACE(tables);
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directory(folder.Path());
    // A view takes no inserts, so its row goes into the table beneath.
    const bool view = std::string_view(tables).find("VIEW") != std::string_view::npos;
    // The trigger comes after the insert, which it would otherwise abort. An empty `after` leaves
    // a lone semicolon, which SQLite passes over.
    RunSql(fmt::format(
        "{}; INSERT INTO {} (key, value) VALUES ('Map', 3); {};"
        "CREATE TABLE saves (key TEXT PRIMARY KEY, value REAL); INSERT INTO saves VALUES ('Money', 9)",
        tables, view ? "stored" : "preferences", after));

    Platform& platform = Start();
    EXPECT_THAT(
        platform.files.TakeNotices(),
        testing::ElementsAre(AllOf(HasSubstr("another version"), HasSubstr("save.db.other-version-1"))));
    EXPECT_EQ(platform.prefs.Get(kMap), 3);
    EXPECT_EQ(platform.saves.Get(kMoney), 9);
    platform.prefs.Set(kName, "newer");
    Frame(platform);
    EXPECT_THAT(platform.files.TakeNotices(), IsEmpty()) << "the new save can be written";

    // The new save has this version's layout, so a second start finds nothing to set aside.
    Platform& again = Start();
    EXPECT_THAT(again.files.TakeNotices(), IsEmpty());
    EXPECT_EQ(again.prefs.Get(kMap), 3);
    EXPECT_EQ(again.prefs.Get(kName), "newer");
    EXPECT_EQ(again.saves.Get(kMoney), 9);
  }
}

TEST_F(Saving, AFileThatIsNotADatabaseIsSetAsideUnopened) {
  for (const std::string& bytes :
       {std::string(1, '\0'), std::string("S"), std::string("SQLite format 2\0 and more", 25)}) {
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directory(folder.Path());
    // The bytes include zeros, so the strings are built with their lengths. "S" is the start of a
    // real header cut short, and the last case differs from one in its digit.
    std::ofstream(folder.Path() / "save.db", std::ios::binary) << bytes;
    Platform& platform = Start();
    EXPECT_THAT(platform.files.TakeNotices(), testing::ElementsAre(HasSubstr("save.db.damaged-1")));
    EXPECT_EQ(platform.files.Read("save.db.damaged-1"), bytes);
    platform.prefs.Set(kMap, 2);
    Frame(platform);
    EXPECT_EQ(MapOnDisk(), 2);
  }
}

TEST_F(Saving, AJournalLeftByAnotherSaveIsSetAsideRatherThanRolledIn) {
  Saved(3);

  // Another save, caught in the middle of a write that has reached its disk.
  const TemporaryFolder other;
  // This game lives for one statement, and its end writes the save.
  Platform(PlatformOptions{other.Path()}).prefs.Set(kMap, 9);
  // Only the journal is taken. Rolled in, it would put pages of the save with map 9 over those of
  // the save with map 3.
  CopyCaughtInAWrite(other.Path(), folder.Path(), {"save.db-journal"});

  Platform& platform = Start();
  EXPECT_EQ(platform.prefs.Get(kMap), 3);
  EXPECT_THAT(platform.files.TakeNotices(), IsEmpty());
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "save.db-journal.damaged-1"));
}

TEST_F(Saving, ADiskThatFailsToGiveTheSaveLeavesItAloneUntilItCanBeRead) {
  Platform& first = Start();
  first.prefs.Set(kMap, 3);
  // The rows make the save larger than 4096 bytes, so that the fault below leaves its start
  // readable and strikes what comes after.
  for (int i = 0; i < 100; ++i) {
    const std::string filler = fmt::format("Filler{}", i);
    first.prefs.Set(IntKey{filler}, i);
  }
  Frame(first);
  running.reset();
  const std::string before = Bytes();
  ASSERT_GT(before.size(), 4096u);

  // A page that cannot be read, and a look at the file that fails before it is even opened.
  for (const bool look : {false, true}) {
    SCOPED_TRACE(look ? "a failing look" : "a failing read");
    // The last round's game must end before the fault is set up, and the fault must be there
    // before the next one opens the save.
    running.reset();
    FaultyDisk disk;
    if (look) {
      disk.failingLook = "save.db";
    } else {
      disk.failReadsFrom = 4096;
    }
    Platform& platform = Start();
    EXPECT_THAT(platform.files.TakeNotices(), testing::ElementsAre(HasSubstr("cannot be read right now")));
    EXPECT_EQ(platform.prefs.Get(kMap), -1);
    platform.prefs.Set(kMap, 0);
    // A save that merely cannot be read for now may be whole, so however often saving is tried, it
    // is neither written over nor set aside.
    for (int frame = 0; frame < 3; ++frame) Frame(platform, 5);
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.db.damaged-1"));
    EXPECT_FALSE(platform.TakeLateSave());

    disk.failReadsFrom = -1;
    disk.failingLook.clear();
    Frame(platform, 5);
    // The first try after the fault is gone reads the save, and TakeLateSave() tells of it. The 0
    // set in the meantime gives way to the 3 on disk, so the second round starts from the same
    // bytes.
    EXPECT_TRUE(platform.TakeLateSave());
    EXPECT_EQ(platform.prefs.Get(kMap), 3) << "the save wins over what was played without it";
  }
  // The game of the last round goes on, and saves as usual now that it has its save.
  running->prefs.Set(kMap, 4);
  Frame(*running);
  EXPECT_EQ(MapOnDisk(), 4);
}

TEST_F(Saving, ASaveTheGameMayNotOpenIsKeptAndOneItMayOnlyReadIsPlayedWithoutSaving) {
  Saved(3);
  const std::string before = Bytes();
  if (getuid() != 0) GTEST_SKIP() << "only the superuser can play as another user";
  // Everyone may write in the folder, so what the other user is refused comes from the mode of the
  // save alone.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
  struct Case {
    std::filesystem::perms save;
    int map;
    const char* notice;
  };
  // The other user is neither the owner nor in the group, so only the bits for others count.
  // Without them the game starts on the default -1; with reading alone it starts on 3 but cannot
  // keep the 5 it sets.
  const Case kCases[] = {
      {std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, -1, "may not be opened"},
      {std::filesystem::perms::none, -1, "may not be opened"},
      {std::filesystem::perms::owner_all | std::filesystem::perms::others_read, 3, "cannot be saved"}};
  for (const Case& test : kCases) {
    std::filesystem::permissions(folder.Path() / "save.db", test.save);
    EXPECT_EQ(PlayedByAnotherUser(test.map, test.notice), 0) << test.notice;
    EXPECT_EQ(Bytes(), before);
    // Only save.db may be there: nothing set aside, and no new save or journal left behind.
    EXPECT_EQ(FilesIn(folder.Path()), 1);
  }
}

TEST_F(Saving, AHotJournalBesideASaveTheGameMayOnlyReadIsNeitherRolledBackNorSetAside) {
  if (getuid() != 0) GTEST_SKIP() << "only the superuser can play as another user";
  Saved(3);

  // This very save, caught in the middle of a write that has reached its disk, as a crash leaves it: the
  // journal holds what the save said before, and rolling it back would be the next opening's first write.
  const TemporaryFolder caught;
  CopyCaughtInAWrite(folder.Path(), caught.Path(), {"save.db", "save.db-journal"});
  const std::string before = ReadWhole(caught.Path() / "save.db");
  const std::string journal = ReadWhole(caught.Path() / "save.db-journal");
  // The 40 rows take 120000 bytes, so a save this large holds part of the unfinished write and
  // cannot be read rightly without its journal.
  ASSERT_GT(before.size(), 40u * 3000u) << "the write has reached the save";

  using std::filesystem::perms;
  const perms readable = perms::owner_read | perms::owner_write | perms::others_read;
  // SQLite gives no page of a save whose hot journal it may not roll back, so the game starts without it
  // and changes neither file, whether or not it may write in the folder.
  for (const perms folderMode : {perms::all, perms::owner_all | perms::others_read | perms::others_exec}) {
    std::filesystem::remove_all(folder.Path());
    // Each round starts from the caught pair again, copied after the folder was made anew, so
    // nothing carries over from the round before.
    std::filesystem::copy(caught.Path(), folder.Path());
    std::filesystem::permissions(folder.Path() / "save.db", readable);
    std::filesystem::permissions(folder.Path() / "save.db-journal", readable);
    std::filesystem::permissions(folder.Path(), folderMode);
    EXPECT_EQ(PlayedByAnotherUser(-1, "may not be opened"), 0);
    // Compared inside EXPECT_TRUE, so that a failure does not print more than 100000 bytes.
    EXPECT_TRUE(Bytes() == before) << "the save has been written";
    EXPECT_TRUE(ReadWhole(folder.Path() / "save.db-journal") == journal) << "the journal has been written";
    EXPECT_EQ(FilesIn(folder.Path()), 2) << "the save or its journal has been set aside";
  }
}

TEST_F(Saving, ADamagedSaveIsRepairedFromWhatItsTablesStillGive) {
  Platform& first = Start();
  first.prefs.Set(kMap, 3);
  first.prefs.Set(kName, "Ann");
  first.saves.Set(kMoney, 9600);
  Frame(first);
  running.reset();
  // One key in the index of the preferences no longer matches its row.
  std::string bytes = Bytes();
  const size_t page = BigEndianPageSize(bytes);
  sqlite3* database = nullptr;
  sqlite3_open((folder.Path() / "save.db").c_str(), &database);
  sqlite3_stmt* row = nullptr;
  sqlite3_prepare_v2(database,
                     "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_preferences_1'", -1,
                     &row, nullptr);
  ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
  // Pages count from 1, so page n starts at (n - 1) * page: with pages of 4096 bytes, page 3
  // covers the bytes from 8192 up to 12288.
  const auto index = static_cast<size_t>(sqlite3_column_int(row, 0));
  sqlite3_finalize(row);
  sqlite3_close(database);
  const size_t key = bytes.find("Map", (index - 1) * page);
  // Makes sure that the key was found within the index. A match further on, or none, fails here
  // before the wrong byte is changed.
  ASSERT_LT(key, index * page);
  // "Map" becomes "Maq", which still sorts before "NAME". Only a comparison with the table's row
  // shows the damage, and that row still holds what the repair needs.
  bytes[key + 2] = 'q';
  std::ofstream(folder.Path() / "save.db", std::ios::binary | std::ios::trunc) << bytes;

  Platform& platform = Start();
  EXPECT_THAT(platform.files.TakeNotices(),
              testing::ElementsAre(AllOf(HasSubstr("repaired"), HasSubstr("save.db.damaged-1"))));
  EXPECT_EQ(platform.prefs.Get(kMap), 3);
  EXPECT_EQ(platform.prefs.Get(kName), "Ann");
  EXPECT_EQ(platform.saves.Get(kMoney), 9600);
  EXPECT_EQ(platform.files.Read("save.db.damaged-1"), bytes);
  Platform& again = Start();
  EXPECT_THAT(again.files.TakeNotices(), IsEmpty());
  EXPECT_EQ(again.prefs.Get(kMap), 3);
}

TEST_F(Saving, ACarryOverOnAFullDiskLeavesTheOldSaveInPlaceUntilTheNewOneIsWhole) {
  // The extra column makes this a save of another version, which has to be carried over into a new
  // one.
  RunSql(R"(CREATE TABLE preferences (key TEXT PRIMARY KEY, value, since INTEGER);
            INSERT INTO preferences (key, value) VALUES ('Map', 3);)");
  const std::string before = Bytes();
  {
    const FullDisk full;
    Platform& platform = Start();
    EXPECT_THAT(platform.files.TakeNotices(), testing::ElementsAre(HasSubstr("cannot be saved")));
    // The old save can still be read, so play goes on from it even though nothing can be written.
    EXPECT_EQ(platform.prefs.Get(kMap), 3);
    Frame(platform, 5);
    EXPECT_EQ(Bytes(), before);
    // Ending the game is one more chance to save, and it must not harm the old file either.
    running.reset();
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(FilesIn(folder.Path()), 1);
  }
  Platform& platform = Start();
  EXPECT_THAT(platform.files.TakeNotices(), testing::ElementsAre(HasSubstr("save.db.other-version-1")));
  EXPECT_EQ(platform.files.Read("save.db.other-version-1"), before);
  EXPECT_EQ(MapOnDisk(), 3);
}

TEST_F(Saving, AnEmptySaveIsNoSaveAndThingsThatAreNotFilesNeverHoldTheGameUp) {
  std::ofstream(folder.Path() / "save.db").flush();
  EXPECT_THAT(Start().files.TakeNotices(), IsEmpty());
  Saved(3);

  // Each stands where a file of the game's is read; none may block, or be read without end.
  ASSERT_EQ(mkfifo((folder.Path() / "save.db-journal").c_str(), 0644), 0);
  // Opening a pipe for reading waits for a writer by default, and none ever comes here; /dev/zero
  // below never ends.
  ASSERT_EQ(mkfifo((folder.Path() / "remote.json").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo((folder.Path() / "notes.json.new").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", folder.Path() / "gamedata.json");
  Platform& odd = Start();
  EXPECT_EQ(odd.prefs.Get(kMap), 3);
  EXPECT_EQ(odd.files.Read("remote.json"), "");
  EXPECT_EQ(odd.files.Read("gamedata.json"), "");
  odd.files.AppendLine("remote.json", "a line", 1000);
  odd.files.Replace("notes.json", "written");
  EXPECT_EQ(ReadWhole(folder.Path() / "notes.json"), "written");
  running.reset();

  // Moves the real save away so that a pipe can take its name.
  std::filesystem::rename(folder.Path() / "save.db", folder.Path() / "kept.db");
  ASSERT_EQ(mkfifo((folder.Path() / "save.db").c_str(), 0644), 0);
  EXPECT_THAT(Start().files.TakeNotices(), testing::ElementsAre(HasSubstr("cannot be read right now")));
}

TEST_F(Saving, AWriteOrSyncThatFailsLeavesTheLastSaveWholeAndIsTriedAgain) {
  // No frame runs here; the first Start() in the loop ends this game, which writes the save.
  Start().prefs.Set(kMap, 0);
  for (const bool sync : {false, true}) {
    for (int failing = 1; failing <= Rounds(8, 40); ++failing) {
      SCOPED_TRACE(fmt::format("{} {}", sync ? "sync" : "write", failing));
      Platform& platform = Start();
      const int map = platform.prefs.Get(kMap, 0);
      FaultyDisk disk;
      (sync ? disk.failingSync : disk.failingWrite) = failing;
      platform.prefs.Set(kMap, map + 1);
      platform.saves.Set(kMoney, (map + 1) * 100.0);
      Frame(platform);
      // The faults must be cleared first, as MapOnDisk() starts a game of its own that could run
      // into them.
      disk.failingWrite = disk.failingSync = 0;
      const int onDisk = MapOnDisk();
      // Either value is right, since the fault may strike before or after the new save counts.
      // Anything else, such as the default -1, means that the save was lost.
      EXPECT_TRUE(onDisk == map || onDisk == map + 1) << onDisk;
      Frame(platform, 5);
      EXPECT_EQ(MapOnDisk(), map + 1);
    }
  }
  Platform& last = Start();
  EXPECT_EQ(last.saves.Get(kMoney), last.prefs.Get(kMap) * 100.0);
}

TEST_F(Saving, ASaveWritesOnlyWhatChangedAndLeavesKeysItDoesNotReadAsTheyWere) {
  RunSql(R"(CREATE TABLE preferences (key TEXT PRIMARY KEY, value);
            CREATE TABLE saves (key TEXT PRIMARY KEY, value REAL);
            INSERT INTO preferences VALUES ('FromANewerVersion', printf('%.*c', 200000, 'x')), ('Map', 1);)");
  Platform& platform = Start();
  // Made after the game has started, so that the bytes it counts are those of the one save that
  // follows.
  FaultyDisk disk;
  platform.prefs.Set(kMap, 2);
  Frame(platform);
  // The foreign row alone is 200000 letters, so writing it again would go far beyond these 65536
  // bytes.
  EXPECT_LT(disk.bytesWritten, 64 * 1024);
  EXPECT_EQ(MapOnDisk(), 2);

  sqlite3* database = nullptr;
  sqlite3_open((folder.Path() / "save.db").c_str(), &database);
  sqlite3_stmt* row = nullptr;
  sqlite3_prepare_v2(database, "SELECT length(value) FROM preferences WHERE key = 'FromANewerVersion'", -1,
                     &row, nullptr);
  EXPECT_EQ(sqlite3_step(row), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(row, 0), 200000);
  sqlite3_finalize(row);
  sqlite3_close(database);
}

}  // namespace
}  // namespace lf
