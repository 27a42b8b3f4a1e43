#include "platform/save_file.h"

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/log.h"
#include "platform/platform_error.h"
#include "platform/user_folder.h"

namespace lf {
namespace {

constexpr std::string_view kFileName = "save.db";
constexpr int kBusyMilliseconds = 100;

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
      return TextAt(row, column);
    default:
      return std::nullopt;
  }
}

Store::Values ReadTable(Database& database, std::string_view table) {
  Store::Values values;
  const auto row = database.Prepare(fmt::format("SELECT key, value FROM {}", table));
  while (database.Step(row)) {
    if (auto value = ValueAt(row, 1)) values.emplace(TextAt(row, 0), std::move(*value));
  }
  return values;
}

void WriteTable(Database& database, std::string_view table, const Store::Values& values) {
  database.Run(fmt::format("DELETE FROM {}", table));
  const auto insert = database.Prepare(fmt::format("INSERT INTO {} (key, value) VALUES (?, ?)", table));
  const auto bindText = [&](int place, const std::string& text) {
    sqlite3_bind_text(insert.get(), place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  };
  for (const auto& [key, value] : values) {
    bindText(1, key);
    if (const int* whole = std::get_if<int>(&value)) {
      sqlite3_bind_int(insert.get(), 2, *whole);
    } else if (const double* real = std::get_if<double>(&value)) {
      sqlite3_bind_double(insert.get(), 2, *real);
    } else {
      bindText(2, std::get<std::string>(value));
    }
    database.Step(insert);
    sqlite3_reset(insert.get());
  }
}

void CheckIntegrity(Database& database) {
  const auto verdict = database.Prepare("PRAGMA integrity_check(1)");
  if (!database.Step(verdict) || TextAt(verdict, 0) != "ok") {
    throw DatabaseError("it fails the integrity check", SQLITE_CORRUPT);
  }
}

}  // namespace

SaveFile::SaveFile(UserFolder& folder, Preferences& preferences, SaveStore& saves)
    : folder(folder), preferences(preferences), saves(saves) {
  const std::filesystem::path path = folder.PathOf(kFileName);
  if (std::error_code ignored; !std::filesystem::exists(path, ignored)) return;
  try {
    Load();
  } catch (const DatabaseError& error) {
    const std::string reason = fmt::format("cannot read {}: {}", path.string(), error.what());
    if (error.Passing()) throw PlatformError(reason);
    LogWarning("{}", reason);
    blocked = !folder.SetAside(kFileName);
    if (blocked) folder.ReportCannotSave(reason);
  }
}

void SaveFile::Load() {
  Database database(folder.PathOf(kFileName));
  CheckIntegrity(database);
  // A crash during the very first save leaves a file with no tables, which is no damage.
  if (!database.Step(database.Prepare("SELECT 1 FROM sqlite_schema"))) return;
  Store::Values money = ReadTable(database, "saves");
  preferences.values = ReadTable(database, "preferences");
  saves.values = std::move(money);
}

void SaveFile::Commit() {
  if (!Unsaved()) return;
  blocked = blocked && !folder.SetAside(kFileName);
  if (blocked) return;
  try {
    Database database(folder.PathOf(kFileName));
    database.Run(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value);"
        "CREATE TABLE IF NOT EXISTS saves (key TEXT PRIMARY KEY, value REAL);");
    WriteTable(database, "preferences", preferences.values);
    WriteTable(database, "saves", saves.values);
    database.Run("COMMIT");
    preferences.unsaved = saves.unsaved = false;
  } catch (const DatabaseError& error) {
    folder.ReportCannotSave(fmt::format("{}: {}", folder.PathOf(kFileName).string(), error.what()));
  }
}

}  // namespace lf
