#include "platform/game_data.h"

#include <fmt/core.h>

#include "platform/plain_file.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

/// Far more than the largest map or table.
constexpr size_t kLargestDataFile = 16 << 20;

fs::path UsualFolder() {
  std::error_code ignored;
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  if (fs::is_directory(programFolder / "data", ignored)) return programFolder / "data";
  return programFolder.parent_path() / "share" / "lightfinger";
}

fs::path& Folder() {
  static fs::path folder = UsualFolder();
  return folder;
}

}  // namespace

const fs::path& GameDataFolder() { return Folder(); }

void SetGameDataFolder(const fs::path& folder) { Folder() = folder.empty() ? UsualFolder() : folder; }

std::string ReadGameData(std::string_view name) {
  // A name from a data file may not lead out of the data folder.
  const fs::path relative = fs::path(name).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
    throw DataError(fmt::format("{}: names a file outside the data folder", name));
  const fs::path path = Folder() / relative;
  FileBytes file = ReadRegularFile(path, kLargestDataFile);
  if (file.error) throw DataError(fmt::format("{}: cannot read this data file", path.string()));
  return std::move(file.bytes);
}

}  // namespace lf
