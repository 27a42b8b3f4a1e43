/*
 * Keeps files in one folder under a lock, and goes on when the disk fails. A replaced file's text
 * goes into a map first, then through a synced draft and a rename. What fails stays in the map,
 * where a read finds it before it looks at the disk, until a later retry succeeds. Messages for
 * the player gather in a list that is handed over and emptied in one step.
 */
#include "platform/user_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/log.h"
#include "platform/plain_file.h"
#include "platform/platform_error.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

/// Into a new file: whatever stood at `path`, a pipe for one, is removed first.
bool WriteThrough(const fs::path& path, std::string_view text) {
  std::error_code ignored;
  fs::remove(path, ignored);
  std::FILE* file = fdopen(OpenRegularForWriting(path, O_EXCL), "wb");
  if (!file) return false;
  // `fwrite` and `fflush` only bring the bytes as far as the kernel. `fsync` has to succeed before
  // the rename, or a crash could leave the new name on a file without its content.
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  // `fclose` stands first so that the file is closed even when writing has failed.
  return std::fclose(file) == 0 && written;
}

bool WriteAtomically(const fs::path& path, std::string_view text) {
  // The draft lies in the same folder because `rename` replaces a file in one step only within one
  // file system.
  const fs::path draft = WithSuffix(path, ".new");
  return WriteThrough(draft, text) && std::rename(draft.c_str(), path.c_str()) == 0;
}

/// The folder named by `variable`, or else the one under the home folder. Relative paths are ignored,
/// as they would give each folder that the game is started from a save of its own.
fs::path UnderHome(const char* variable, const fs::path& inHome) {
  if (const char* named = std::getenv(variable); named && fs::path(named).is_absolute())
    return fs::path(named) / "lightfinger";
  const char* home = std::getenv("HOME");
  // The user database is asked only when HOME is unset; a relative HOME gives the empty path. With
  // HOME=/h and `.local/share` the result is /h/.local/share/lightfinger.
  if (!home) {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (!home || !fs::path(home).is_absolute()) return {};
  return fs::path(home) / inHome / "lightfinger";
}

}  // namespace

fs::path UserFolder::Usual() {
  fs::path path = UnderHome("XDG_DATA_HOME", ".local/share");
  if (path.empty())
    throw PlatformError(
        "HOME is not a full path, so there is no folder to save in; name one with --data-dir");
  return path;
}

fs::path UserFolder::Cache() { return UnderHome("XDG_CACHE_HOME", ".cache"); }

bool UserFolder::InUse(const fs::path& folder) {
  const int probe = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (probe < 0) return false;
  // A lock belongs to one opening of the folder, so this also sees one held by a `UserFolder` in
  // the same process. If the probe gets the lock itself, closing gives it back.
  const bool held = flock(probe, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(probe);
  return held;
}

UserFolder::UserFolder(fs::path path) : folder(std::move(path)) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  // Locking the folder itself works on a read-only disk too, and leaves nothing behind after a crash.
  lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Only EWOULDBLOCK means that somebody else holds the folder. If it cannot be opened or locked
  // for another reason, the game runs without the lock.
  if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run for a constructor that throws, so the descriptor is closed here.
    close(lock);
    throw FolderInUse(fmt::format("another copy of the game is using {}", folder.string()));
  }
}

UserFolder::~UserFolder() {
  if (lock >= 0) close(lock);
}

// Joining an absolute path would replace the folder altogether, so the leading slash goes: `/a/b`
// becomes `folder/a/b`.
fs::path UserFolder::PathOf(std::string_view name) const { return folder / fs::path(name).relative_path(); }

std::optional<std::string> UserFolder::Read(std::string_view name, size_t mostBytes) const {
  const fs::path path = PathOf(name);
  // Text still waiting to be written is newer than the file on the disk.
  if (const auto waiting = unwritten.find(path); waiting != unwritten.end()) return waiting->second;
  FileBytes read = ReadRegularFile(path, mostBytes);
  if (read.error == std::errc::no_such_file_or_directory) return std::nullopt;
  if (read.error) LogWarning("cannot read {}: {}", path.string(), read.error.message());
  return std::move(read.bytes);
}

void UserFolder::Replace(std::string_view name, std::string text) {
  // A second text for the same file takes the place of one still waiting, so only the newest is
  // written. `Retry` then tries the other waiting files as well.
  unwritten[PathOf(name)] = std::move(text);
  Retry();
}

void UserFolder::Retry() {
  std::erase_if(unwritten, [this](const auto& file) {
    if (WriteAtomically(file.first, file.second)) return true;
    ReportCannotSave(fmt::format("{}: {}", file.first.string(), std::strerror(errno)));
    return false;
  });
}

std::optional<fs::path> UserFolder::MoveAside(std::string_view name, std::string_view why) {
  const fs::path path = PathOf(name);
  fs::path aside = FreeNameBeside(path, why);
  std::error_code error;
  fs::rename(path, aside, error);
  if (error) return std::nullopt;
  LogWarning("{} has been set aside as {}", path.string(), aside.filename().string());
  return aside;
}

fs::path UserFolder::FreeNameBeside(const fs::path& path, std::string_view why) {
  std::error_code error;
  fs::path aside;
  // The empty `aside` makes the body run at least once. `symlink_status` does not follow links, so
  // a link that leads nowhere also counts as taken. If `save.damaged-1` exists, the result is
  // `save.damaged-2`.
  for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside, error)); ++number) {
    aside = WithSuffix(path, fmt::format(".{}-{}", why, number));
  }
  return aside;
}

bool UserFolder::SetAside(std::string_view name) {
  const auto aside = MoveAside(name, kDamaged);
  if (!aside) return false;
  notices.push_back(
      fmt::format("Your saved game could not be read. It has been kept as {}.", aside->filename().string()));
  return true;
}

void UserFolder::AppendLine(std::string_view name, std::string_view line, size_t mostBytes) {
  const fs::path path = PathOf(name);
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  // With `>=` the line break is counted too: at a limit of 100, a log of 90 bytes takes a line of
  // 9, but one of 10 moves it first. The move replaces an earlier `.old`, and a log that does not
  // exist yet is not moved.
  if (!error && size + line.size() >= mostBytes) fs::rename(path, WithSuffix(path, ".old"), error);
  const int file = OpenRegularForWriting(path, O_APPEND);
  if (file < 0) return;
  // Text and line break go out in a single `write`, so that with O_APPEND they land together at
  // the end.
  const std::string whole = fmt::format("{}\n", line);
  // A line that the disk has no room for is lost, as the log is no progress.
  [[maybe_unused]] const ssize_t written = write(file, whole.data(), whole.size());
  close(file);
}

void UserFolder::ReportCannotSave(std::string_view reason) {
  // The flag stays set, so a save that fails at every retry gives one log line and one notice.
  if (std::exchange(toldCannotSave, true)) return;
  LogWarning("cannot save: {}", reason);
  notices.emplace_back("Your progress cannot be saved right now. The game will keep trying.");
}

void UserFolder::ReportCannotRead(std::string_view reason, bool forbidden) {
  LogWarning("{}", reason);
  notices.emplace_back(forbidden ? "Your saved game may not be opened by the game right now. It is kept as "
                                   "it is, and the game will keep trying."
                                 : "Your saved game cannot be read right now. It is kept as it is, and the "
                                   "game will keep trying.");
}

void UserFolder::ReportReadLate() {
  LogInfo("the saved game has been read");
  notices.emplace_back("Your saved game has been read after all. You go on from where you were.");
}

void UserFolder::ReportCarriedOver(const fs::path& aside) {
  notices.push_back(
      fmt::format("Your saved game was made by another version. You go on from it, and the "
                  "old file has been kept as {}.",
                  aside.filename().string()));
}

void UserFolder::ReportRepaired(const fs::path& aside) {
  notices.push_back(
      fmt::format("Your saved game was damaged and has been repaired. You go on from what it held, and the "
                  "damaged file has been kept as {}.",
                  aside.filename().string()));
}

std::vector<std::string> UserFolder::TakeNotices() { return std::exchange(notices, {}); }

TemporaryFolder::TemporaryFolder() {
  // `mkdtemp` writes the final name over the six X's, so it needs a buffer of its own to change.
  std::string name = fs::temp_directory_path() / "lightfinger-XXXXXX";
  if (!mkdtemp(name.data()))
    throw PlatformError(fmt::format("cannot make {}: {}", name, std::strerror(errno)));
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace lf
