#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lf {

/// A shipped file that is missing or malformed. The message is one line that names the file, the
/// place and the reason; the programs print it and exit with status 2.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The folder of the shipped, read-only data: `data` beside the program, or the installed one.
const std::filesystem::path& GameDataFolder();

/// Reads the shipped data from another folder from now on; an empty path restores the usual one.
void SetGameDataFolder(const std::filesystem::path& folder);

/// The text of a shipped file such as "maps/pawn_shop.json". Throws `DataError` if it cannot be read.
std::string ReadGameData(std::string_view name);

}  // namespace lf
