#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

/// The folder of the player's own files, held by one copy of the game at a time. A file's name may
/// start with a slash. Nothing here fails because the disk is full or read-only: the game goes on.
class UserFolder {
 public:
  /// The name of a file that was damaged, once it is set aside; one of another version is set aside as
  /// NAME.other-version-N.
  static constexpr std::string_view kDamaged = "damaged";
  static constexpr std::string_view kOtherVersion = "other-version";
  /// More than any file of the player's that the game reads.
  static constexpr size_t kMostReadBytes = 4 << 20;

  /// In the user's data directory. Throws `PlatformError` if there is no home to find it in.
  static std::filesystem::path Usual();
  /// In the user's cache directory, for what can be made again; empty if there is none.
  static std::filesystem::path Cache();
  /// Whether another copy of the game holds the folder now.
  static bool InUse(const std::filesystem::path& folder);
  /// A name beside `path` that is free: PATH.WHY-N.
  static std::filesystem::path FreeNameBeside(const std::filesystem::path& path, std::string_view why);

  /// Throws `FolderInUse` if another copy of the game holds the folder.
  explicit UserFolder(std::filesystem::path folder);
  ~UserFolder();
  UserFolder(const UserFolder&) = delete;
  UserFolder& operator=(const UserFolder&) = delete;

  std::filesystem::path PathOf(std::string_view name) const;
  /// Nothing if there is no such file, and the empty text for one that cannot be read, is not a regular
  /// file or is longer than `mostBytes`.
  std::optional<std::string> Read(std::string_view name, size_t mostBytes = kMostReadBytes) const;
  /// After a crash the file is wholly old or wholly new. What cannot be written is kept for `Retry`.
  void Replace(std::string_view name, std::string text);
  /// Renames a damaged file to NAME.damaged-N and tells the player. False if it cannot be moved.
  bool SetAside(std::string_view name);
  /// Renames it to NAME.WHY-N without telling the player. The new path, or nothing if it cannot be moved.
  std::optional<std::filesystem::path> MoveAside(std::string_view name, std::string_view why);
  /// Adds a line to a log, which moves to NAME.old when it would outgrow `mostBytes`.
  void AppendLine(std::string_view name, std::string_view line, size_t mostBytes);

  /// Writes what `Replace` could not.
  void Retry();
  /// Tells the player that progress is not being saved, unless they have been told.
  void ReportCannotSave(std::string_view reason);
  /// Tells the player that the disk fails to give their saved game, or that the game is not allowed to
  /// open it, and that it is left as it is.
  void ReportCannotRead(std::string_view reason, bool forbidden);
  /// Tells the player that it has been read after all, and that play goes on from it.
  void ReportReadLate();
  /// Tells the player that a save which this version could not write to has been moved to `aside`, and
  /// that play goes on from what it held.
  void ReportCarriedOver(const std::filesystem::path& aside);
  /// Tells the player that a damaged save has been mended from what could still be read of it, and that
  /// the damaged file has been kept as `aside`.
  void ReportRepaired(const std::filesystem::path& aside);
  /// What the player has not yet been told, as whole sentences.
  std::vector<std::string> TakeNotices();

 private:
  std::filesystem::path folder;
  int lock = -1;
  std::map<std::filesystem::path, std::string> unwritten;
  std::vector<std::string> notices;
  bool toldCannotSave = false;
};

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace lf
