#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace lf {

/// What a file held, or why it could not be read.
struct FileBytes {
  std::string bytes;
  /// `no_such_file_or_directory` when there is none; `invalid_argument` for something that is not a
  /// regular file, such as a pipe or a device; `file_too_large` when it holds more than was allowed.
  std::error_code error;
};

/// Reads a regular file of at most `mostBytes`. It never waits on what is not a file, and never reads
/// past the cap, so that a pipe or a device put in a file's place cannot hang the game or fill its memory.
FileBytes ReadRegularFile(const std::filesystem::path& path, size_t mostBytes);

/// Opens a regular file to write to, made if missing, without waiting on anything else put in its place.
/// A descriptor, or -1 with errno set.
int OpenRegularForWriting(const std::filesystem::path& path, int flags);

}  // namespace lf
