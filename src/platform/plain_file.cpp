#include "platform/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace lf {
namespace {

/// Opened without waiting for a writer, and kept only if it is a regular file.
int OpenRegular(const std::filesystem::path& path, int flags) {
  const int file = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  if (file < 0) return -1;
  struct stat status {};
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(file);
    errno = EINVAL;
    return -1;
  }
  return file;
}

}  // namespace

FileBytes ReadRegularFile(const std::filesystem::path& path, size_t mostBytes) {
  FileBytes result;
  const int file = OpenRegular(path, O_RDONLY);
  if (file < 0) {
    result.error = std::error_code(errno, std::generic_category());
    return result;
  }
  struct stat status {};
  fstat(file, &status);
  result.bytes.resize(std::min(static_cast<size_t>(status.st_size), mostBytes) + 1);
  size_t filled = 0;
  while (filled < result.bytes.size()) {
    const ssize_t count = read(file, result.bytes.data() + filled, result.bytes.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) result.error = std::error_code(errno, std::generic_category());
    if (count <= 0) break;
    filled += static_cast<size_t>(count);
  }
  close(file);
  // One byte more than allowed is read, so that a file that grew meanwhile is caught as well.
  if (!result.error && filled > mostBytes) result.error = std::make_error_code(std::errc::file_too_large);
  result.bytes.resize(result.error ? 0 : filled);
  return result;
}

int OpenRegularForWriting(const std::filesystem::path& path, int flags) {
  return OpenRegular(path, flags | O_WRONLY | O_CREAT);
}

}  // namespace lf
