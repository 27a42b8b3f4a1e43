#include "platform/save_file.h"

#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>

#include "platform/log.h"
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

  /// The file may well be sound: it is the disk or another program that is in the way.
  bool Passing() const {
    return code == SQLITE_BUSY || code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_NOMEM;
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

/// An error code in the verdict's text says that the disk failed to give a page, which is no damage.
void CheckIntegrity(Database& database) {
  const auto verdict = database.Prepare("PRAGMA integrity_check(1)");
  const std::string text = database.Step(verdict) ? TextAt(verdict, 0) : "";
  if (text == "ok") return;
  const std::string_view marker = "error code=";
  const size_t at = text.find(marker);
  const int code = at == std::string::npos ? SQLITE_CORRUPT : std::atoi(text.c_str() + at + marker.size());
  const DatabaseError error(text.c_str(), code & kPrimaryCode);
  if (error.Passing()) throw error;
  throw DatabaseError("it fails the integrity check", SQLITE_CORRUPT);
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

/// The stamp that each save carries in its header's user version, and a journal in its copy of page 1.
constexpr std::streamoff kStampAt = 60;

/// Whether a journal left beside the save by a crash holds the first page of another database, which
/// SQLite would write into this one. A journal of the write that stamped the save holds no stamp yet.
bool JournalOfAnother(const std::filesystem::path& save, const std::filesystem::path& journal) {
  constexpr std::string_view kMagic{"\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8};
  constexpr std::streamoff kHeaderSize = 28;
  std::ifstream file(journal, std::ios::binary);
  const std::string header = BytesAt(file, 0, kHeaderSize);
  const uint32_t sectorSize = BigEndianAt(header, 20);
  const uint32_t pageSize = BigEndianAt(header, 24);
  if (!header.starts_with(kMagic) || pageSize <= kStampAt + 4 || sectorSize == 0) return false;
  for (std::streamoff record = sectorSize;; record += 4 + pageSize + 4) {
    const std::string page = BytesAt(file, record, 4);
    if (page.size() < 4) return false;
    if (BigEndianAt(page, 0) != 1) continue;
    const uint32_t stamp = BigEndianAt(BytesAt(file, record + 4 + kStampAt, 4), 0);
    std::ifstream saved(save, std::ios::binary);
    return stamp != 0 && stamp != BigEndianAt(BytesAt(saved, kStampAt, 4), 0);
  }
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
  std::ifstream file(path, std::ios::binary);
  const std::string start = BytesAt(file, 0, kHeader.size());
  return start.empty() || start == kHeader;
}

}  // namespace

SaveFile::SaveFile(UserFolder& folder, Preferences& preferences, SaveStore& saves)
    : folder(folder), preferences(preferences), saves(saves) {
  Load();
}

bool SaveFile::Unsaved() const {
  return !preferences.changed.empty() || preferences.cleared || !saves.changed.empty() || saves.cleared;
}

void SaveFile::Load() {
  const std::filesystem::path path = folder.PathOf(kFileName);
  if (std::error_code ignored; !std::filesystem::exists(path, ignored)) {
    // Whatever the disk failed to give is gone now, and there is nothing left to spare.
    state = State::Sound;
    return;
  }
  Store::Values readPreferences;
  Store::Values readSaves;
  bool ours = true;
  try {
    if (!BeginsAsADatabase(path)) throw DatabaseError("it is not a database", SQLITE_NOTADB);
    const std::string journal = fmt::format("{}{}", kFileName, kJournalSuffix);
    if (std::error_code ignored; std::filesystem::exists(folder.PathOf(journal), ignored) &&
                                 JournalOfAnother(path, folder.PathOf(journal)) &&
                                 !folder.MoveAside(journal)) {
      throw DatabaseError("another database's journal is in the way", SQLITE_BUSY);
    }
    Database database(path);
    CheckIntegrity(database);
    ours = LaidOutAsOurs(database);
    // Another version's tables give what they can.
    for (auto [table, values] : {std::pair{"preferences", &readPreferences}, {"saves", &readSaves}}) {
      try {
        ReadTable(database, table, *values);
      } catch (const DatabaseError& error) {
        if (ours || error.Passing()) throw;
      }
    }
  } catch (const DatabaseError& error) {
    const std::string reason = fmt::format("cannot read {}: {}", path.string(), error.what());
    if (error.Passing()) {
      if (state != State::Unread) folder.ReportCannotRead(reason);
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
  if (ours) return;
  // It cannot be written to as it is: a new save is made of what it holds.
  LogWarning("{} is laid out by another version of the game", path.string());
  const auto aside = folder.MoveAside(kFileName);
  state = aside ? State::Sound : State::Blocked;
  if (aside) {
    folder.ReportCarriedOver(*aside);
  } else {
    folder.ReportCannotSave(fmt::format("{} cannot be moved out of the way", path.string()));
  }
  for (Store* store : {&preferences, &saves}) {
    for (const auto& entry : store->values) store->changed.insert(entry.first);
  }
}

bool SaveFile::TakeLateRead() { return std::exchange(lateRead, false); }

void SaveFile::Commit() {
  if (state == State::Unread) Load();
  if (state == State::Blocked && folder.SetAside(kFileName)) state = State::Sound;
  if (state != State::Sound || !Unsaved()) return;
  try {
    Write();
  } catch (const DatabaseError& error) {
    folder.ReportCannotSave(fmt::format("{}: {}", folder.PathOf(kFileName).string(), error.what()));
  }
}

void SaveFile::Write() {
  Database database(folder.PathOf(kFileName));
  database.Run(fmt::format("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS {}; CREATE TABLE IF NOT EXISTS {};",
                           kPreferencesTable, kSavesTable));
  Stamp(database);
  WriteChanges(database, "preferences", preferences.values, preferences.changed, preferences.cleared);
  WriteChanges(database, "saves", saves.values, saves.changed, saves.cleared);
  database.Run("COMMIT");
  for (Store* store : {&preferences, &saves}) {
    store->changed.clear();
    store->cleared = false;
  }
}

}  // namespace lf
