#include "platform/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>

#include "platform/log.h"
#include "platform/plain_file.h"
#include "platform/platform_error.h"
#include "platform/user_folder.h"

namespace lf {
namespace {

constexpr std::string_view kFileName = "save.db";
constexpr std::string_view kJournalSuffix = "-journal";
constexpr int kBusyMilliseconds = 100;
constexpr int kLongestText = 1 << 20;
constexpr int kPrimaryCode = 0xFF;
constexpr std::string_view kPreferencesTable = "preferences (key TEXT PRIMARY KEY, value)";
constexpr std::string_view kSavesTable = "saves (key TEXT PRIMARY KEY, value REAL)";

struct DatabaseError : std::runtime_error {
  explicit DatabaseError(sqlite3* connection)
      : std::runtime_error(sqlite3_errmsg(connection)), code(sqlite3_errcode(connection)) {}
  DatabaseError(const char* reason, int code) : std::runtime_error(reason), code(code) {}

  /// The file may well be sound: it is the disk, another program or the file's permissions that are in
  /// the way.
  bool Passing() const {
    return Forbidden() || code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_IOERR ||
           code == SQLITE_FULL || code == SQLITE_NOMEM;
  }
  /// The game may not open or change the file.
  bool Forbidden() const {
    return code == SQLITE_CANTOPEN || code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_AUTH;
  }

  int code;
};

/// A connection that throws. Closing it rolls back what has not been committed.
class Database {
 public:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  explicit Database(const std::filesystem::path& path) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
  }

  void Run(const std::string& sql) {
    Check(sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
  }

  Statement Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  /// True if it has come to a row.
  bool Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(connection.get());
    return result == SQLITE_ROW;
  }

 private:
  void Check(int result) const {
    if (result != SQLITE_OK) throw DatabaseError(connection.get());
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

std::string TextAt(const Database::Statement& row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

std::optional<Store::Value> ValueAt(const Database::Statement& row, int column) {
  switch (sqlite3_column_type(row.get(), column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 number = sqlite3_column_int64(row.get(), column);
      if (!std::in_range<int>(number)) return std::nullopt;
      return static_cast<int>(number);
    }
    case SQLITE_FLOAT:
      return sqlite3_column_double(row.get(), column);
    case SQLITE_TEXT:
      // Longer than any key that is read, and not worth its memory.
      if (sqlite3_column_bytes(row.get(), column) > kLongestText) return std::nullopt;
      return TextAt(row, column);
    default:
      return std::nullopt;
  }
}

void ReadTable(Database& database, std::string_view table, Store::Values& values) {
  const auto row = database.Prepare(fmt::format("SELECT key, value FROM {}", table));
  while (database.Step(row)) {
    if (auto value = ValueAt(row, 1)) values.insert_or_assign(TextAt(row, 0), std::move(*value));
  }
}

/// Writes or removes each changed value.
void WriteChanges(Database& database, std::string_view table, const Store::Values& values,
                  const std::set<std::string, std::less<>>& changed, bool cleared) {
  if (cleared) database.Run(fmt::format("DELETE FROM {}", table));
  const auto insert =
      database.Prepare(fmt::format("INSERT OR REPLACE INTO {} (key, value) VALUES (?, ?)", table));
  const auto remove = database.Prepare(fmt::format("DELETE FROM {} WHERE key = ?", table));
  const auto bindText = [](const Database::Statement& statement, int place, const std::string& text) {
    sqlite3_bind_text(statement.get(), place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  };
  for (const std::string& key : changed) {
    const auto found = values.find(key);
    const Database::Statement& statement = found == values.end() ? remove : insert;
    bindText(statement, 1, key);
    if (found == values.end()) {
      // Removed: nothing more to bind.
    } else if (const int* whole = std::get_if<int>(&found->second)) {
      sqlite3_bind_int(insert.get(), 2, *whole);
    } else if (const double* real = std::get_if<double>(&found->second)) {
      sqlite3_bind_double(insert.get(), 2, *real);
    } else {
      bindText(insert, 2, std::get<std::string>(found->second));
    }
    database.Step(statement);
    sqlite3_reset(statement.get());
  }
}

/// False if the file is damaged. An error code in the verdict's text says that the disk failed to give a
/// page, which is no damage: that throws.
bool PassesIntegrityCheck(Database& database) {
  const auto verdict = database.Prepare("PRAGMA integrity_check(1)");
  const std::string text = database.Step(verdict) ? TextAt(verdict, 0) : "";
  if (text == "ok") return true;
  const std::string_view marker = "error code=";
  const size_t at = text.find(marker);
  const int code = at == std::string::npos ? SQLITE_CORRUPT : std::atoi(text.c_str() + at + marker.size());
  const DatabaseError error(text.c_str(), code & kPrimaryCode);
  if (error.Passing()) throw error;
  LogWarning("the saved game fails its integrity check: {}", text);
  return false;
}

/// Whether the file holds no more than this version makes of it, so that it can be written to.
bool LaidOutAsOurs(Database& database) {
  const auto row =
      database.Prepare("SELECT type, name, tbl_name, quote(sql) FROM sqlite_schema ORDER BY name");
  std::string layout;
  while (database.Step(row)) {
    layout += fmt::format("{} {} {} {}\n", TextAt(row, 0), TextAt(row, 1), TextAt(row, 2), TextAt(row, 3));
  }
  return layout.empty() || layout == fmt::format(
                                         "table preferences preferences 'CREATE TABLE {}'\n"
                                         "table saves saves 'CREATE TABLE {}'\n"
                                         "index sqlite_autoindex_preferences_1 preferences NULL\n"
                                         "index sqlite_autoindex_saves_1 saves NULL\n",
                                         kPreferencesTable, kSavesTable);
}

uint32_t BigEndianAt(std::string_view bytes, size_t at) {
  uint32_t number = 0;
  for (size_t i = at; i < at + 4 && i < bytes.size(); ++i)
    number = number << 8 | static_cast<unsigned char>(bytes[i]);
  return number;
}

/// Up to `count` bytes from `at`.
std::string BytesAt(std::ifstream& file, std::streamoff at, std::streamsize count) {
  std::string bytes(count, '\0');
  file.clear();
  file.seekg(at);
  file.read(bytes.data(), count);
  if (file.bad()) throw DatabaseError("the disk failed to give it", SQLITE_IOERR);
  bytes.resize(file.gcount());
  return bytes;
}

/// The error of a look at a file, as the database would give it.
DatabaseError ErrorOf(const std::error_code& error) {
  const bool forbidden = error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
  return {error.message().c_str(), forbidden ? SQLITE_PERM : SQLITE_IOERR};
}

/// The first bytes of a regular file, read without waiting on anything else put in its place.
std::string HeadOf(const std::filesystem::path& path, size_t count) {
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) throw ErrorOf(std::error_code(errno, std::generic_category()));
  std::string bytes(count, '\0');
  const ssize_t read = pread(file, bytes.data(), count, 0);
  const int error = errno;
  close(file);
  if (read < 0) throw ErrorOf(std::error_code(error, std::generic_category()));
  bytes.resize(static_cast<size_t>(read));
  return bytes;
}

/// The stamp that each save carries in its header's user version, and a journal in its copy of page 1.
constexpr std::streamoff kStampAt = 60;

/// Whether a journal left beside the save by a crash holds the first page of another database, which
/// SQLite would write into this one. A journal of the write that stamped the save holds no stamp yet.
bool JournalOfAnother(const std::filesystem::path& save, const std::filesystem::path& journal) {
  constexpr std::string_view kMagic{"\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8};
  constexpr std::streamoff kHeaderSize = 28;
  // Far more pages than a save of ours changes in one write, and few enough to look through at once.
  constexpr int kMostRecords = 4096;
  constexpr uint32_t kSmallestPage = 512;
  constexpr uint32_t kLargestPage = 65536;
  std::ifstream file(journal, std::ios::binary);
  const std::string header = BytesAt(file, 0, kHeaderSize);
  const uint32_t sectorSize = BigEndianAt(header, 20);
  const uint32_t pageSize = BigEndianAt(header, 24);
  if (!header.starts_with(kMagic) || !std::has_single_bit(pageSize) || pageSize < kSmallestPage ||
      pageSize > kLargestPage || !std::has_single_bit(sectorSize) || sectorSize > kLargestPage)
    return false;
  std::streamoff record = sectorSize;
  for (int looked = 0; looked < kMostRecords; ++looked, record += 4 + pageSize + 4) {
    const std::string page = BytesAt(file, record, 4);
    if (page.size() < 4) return false;
    if (BigEndianAt(page, 0) != 1) continue;
    const uint32_t stamp = BigEndianAt(BytesAt(file, record + 4 + kStampAt, 4), 0);
    std::ifstream saved(save, std::ios::binary);
    return stamp != 0 && stamp != BigEndianAt(BytesAt(saved, kStampAt, 4), 0);
  }
  return false;
}

/// Gives a save that has no stamp one of its own.
void Stamp(Database& database) {
  if (const auto stamp = database.Prepare("PRAGMA user_version");
      database.Step(stamp) && sqlite3_column_int64(stamp.get(), 0) != 0)
    return;
  std::random_device random;
  database.Run(fmt::format("PRAGMA user_version = {}", std::uniform_int_distribution<int32_t>(1)(random)));
}

/// SQLite's own files begin so. Anything else it would take for an empty database, and write over.
bool BeginsAsADatabase(const std::filesystem::path& path) {
  constexpr std::string_view kHeader{"SQLite format 3\0", 16};
  return HeadOf(path, kHeader.size()) == kHeader;
}

std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
  return path += suffix;
}

}  // namespace

SaveFile::SaveFile(UserFolder& folder, Preferences& preferences, SaveStore& saves)
    : folder(folder), preferences(preferences), saves(saves) {
  Load();
}

bool SaveFile::Unsaved() const {
  return state == State::Carrying || !preferences.changed.empty() || preferences.cleared ||
         !saves.changed.empty() || saves.cleared;
}

void SaveFile::Load() {
  namespace fs = std::filesystem;
  const fs::path path = folder.PathOf(kFileName);
  Store::Values readPreferences;
  Store::Values readSaves;
  bool ours = true;
  bool damaged = false;
  try {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error == std::errc::no_such_file_or_directory) {
      // Whatever the disk failed to give is gone now, and there is nothing left to spare.
      state = State::Sound;
      return;
    }
    if (error) throw ErrorOf(error);
    if (!fs::is_regular_file(status)) throw DatabaseError("it is not a file", SQLITE_IOERR);
    // What a first save leaves on a full disk: no save at all.
    if (fs::file_size(path, error) == 0 && !error) {
      state = State::Sound;
      return;
    }
    if (!BeginsAsADatabase(path)) throw DatabaseError("it is not a database", SQLITE_NOTADB);
    const std::string journal = fmt::format("{}{}", kFileName, kJournalSuffix);
    const fs::file_status journalStatus = fs::status(folder.PathOf(journal), error);
    if (fs::exists(journalStatus) &&
        (!fs::is_regular_file(journalStatus) || JournalOfAnother(path, folder.PathOf(journal))) &&
        !folder.MoveAside(journal, UserFolder::kDamaged)) {
      throw DatabaseError("another database's journal is in the way", SQLITE_BUSY);
    }
    Database database(path);
    damaged = !PassesIntegrityCheck(database);
    ours = !damaged && LaidOutAsOurs(database);
    // Another version's tables, and a damaged file's, give what they can.
    for (auto [table, values] : {std::pair{"preferences", &readPreferences}, {"saves", &readSaves}}) {
      try {
        ReadTable(database, table, *values);
      } catch (const DatabaseError& error) {
        if (error.Passing()) throw;
        damaged = damaged || ours;
      }
    }
    if (damaged && readPreferences.empty() && readSaves.empty())
      throw DatabaseError("nothing of it can be read", SQLITE_CORRUPT);
  } catch (const DatabaseError& error) {
    const std::string reason = fmt::format("cannot read {}: {}", path.string(), error.what());
    if (error.Passing()) {
      if (state != State::Unread) folder.ReportCannotRead(reason, error.Forbidden());
      state = State::Unread;
      return;
    }
    LogWarning("{}", reason);
    state = folder.SetAside(kFileName) ? State::Sound : State::Blocked;
    if (state == State::Blocked) folder.ReportCannotSave(reason);
    return;
  }

  lateRead = state == State::Unread;
  state = State::Sound;
  preferences.values = std::move(readPreferences);
  saves.values = std::move(readSaves);
  preferences.changed.clear();
  saves.changed.clear();
  preferences.cleared = saves.cleared = false;
  if (!damaged && ours) return;
  // It cannot be written to as it is: a new save is made of what it holds, and it is kept beside.
  if (!damaged) LogWarning("{} is laid out by another version of the game", path.string());
  state = State::Carrying;
  carriedAs = damaged ? UserFolder::kDamaged : UserFolder::kOtherVersion;
  CarryOver();
}

void SaveFile::CarryOver() {
  namespace fs = std::filesystem;
  const fs::path path = folder.PathOf(kFileName);
  const fs::path draft = WithSuffix(path, ".new");
  std::error_code ignored;
  const auto fail = [&](std::string_view reason) {
    fs::remove(draft, ignored);
    folder.ReportCannotSave(fmt::format("{}: {}", draft.string(), reason));
  };
  fs::remove(draft, ignored);
  fs::remove(WithSuffix(draft, kJournalSuffix), ignored);
  try {
    Write(draft, /*everything=*/true);
  } catch (const DatabaseError& error) {
    fail(error.what());
    return;
  }
  // The old save keeps its name until the new one takes it over, so that there is always one.
  const fs::path aside = UserFolder::FreeNameBeside(path, carriedAs);
  if (link(path.c_str(), aside.c_str()) != 0 && !fs::copy_file(path, aside, ignored)) {
    fail(fmt::format("cannot keep the old save as {}", aside.string()));
    return;
  }
  if (std::rename(draft.c_str(), path.c_str()) != 0) {
    fs::remove(aside, ignored);
    fail(std::strerror(errno));
    return;
  }
  LogWarning("{} has been kept as {}", path.string(), aside.filename().string());
  state = State::Sound;
  if (carriedAs == UserFolder::kDamaged) {
    folder.ReportRepaired(aside);
  } else {
    folder.ReportCarriedOver(aside);
  }
}

bool SaveFile::TakeLateRead() { return std::exchange(lateRead, false); }

void SaveFile::Commit() {
  if (state == State::Unread) Load();
  if (state == State::Blocked && folder.SetAside(kFileName)) state = State::Sound;
  if (state == State::Carrying) CarryOver();
  if (state != State::Sound || !Unsaved()) return;
  try {
    Write(folder.PathOf(kFileName), /*everything=*/false);
  } catch (const DatabaseError& error) {
    folder.ReportCannotSave(fmt::format("{}: {}", folder.PathOf(kFileName).string(), error.what()));
  }
}

void SaveFile::Write(const std::filesystem::path& path, bool everything) {
  Database database(path);
  database.Run(fmt::format("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS {}; CREATE TABLE IF NOT EXISTS {};",
                           kPreferencesTable, kSavesTable));
  Stamp(database);
  for (auto [table, store] : {std::pair{"preferences", &preferences}, {"saves", &saves}}) {
    if (!everything) {
      WriteChanges(database, table, store->values, store->changed, store->cleared);
      continue;
    }
    std::set<std::string, std::less<>> all;
    for (const auto& entry : store->values) all.insert(entry.first);
    WriteChanges(database, table, store->values, all, /*cleared=*/true);
  }
  database.Run("COMMIT");
  for (Store* store : {&preferences, &saves}) {
    store->changed.clear();
    store->cleared = false;
  }
}

}  // namespace lf
