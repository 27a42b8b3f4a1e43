#include "platform/game_data.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace lf {
namespace {

namespace fs = std::filesystem;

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
  const fs::path path = Folder() / name;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw DataError(fmt::format("{}: cannot read this data file", path.string()));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

}  // namespace lf
