/*
 * Stores each bake as a header followed by its raw body, and hands one back only if the magic,
 * key, size and checksum in that header all fit. `Keep` builds the file under a side name and
 * renames it into place, `Find` checks it and stamps its access time, and `Tidy` goes by that
 * stamp to choose what is removed first. File errors are taken as codes, and a failure ends in an
 * empty result or in no new file.
 */
#include "platform/bake_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/plain_file.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 8> kMagic = {'L', 'F', 'B', 'A', 'K', 'E', '0', '3'};
constexpr std::string_view kSuffix = ".bake";

// Copied to and from the file as raw bytes, so the order and sizes of the fields are the file
// format. A change to them needs a new magic, so that older files are turned away.
struct Header {
  std::array<char, 8> magic = kMagic;
  uint64_t key = 0;
  uint64_t size = 0;
  /// Of the key and the body, so that a bake renamed to another key is not taken for it.
  uint64_t checksum = 0;
};

uint64_t ChecksumOf(uint64_t key, std::span<const unsigned char> body) {
  BakeKey sum;
  sum.AddWord(key);
  sum.AddWord(BakeKey::Of(body));
  return sum.Value();
}

/// A side file left by a copy of the game that is no longer running: NAME.bake.PID.
bool LeftByTheDead(const fs::path& path) {
  // For "x.bake.4711" the extension is ".4711" and the stem "x.bake"; a finished "x.bake" has the
  // stem "x" and is refused here.
  const std::string extension = path.extension().string();
  if (!path.stem().string().ends_with(kSuffix) || extension.size() < 2) return false;
  const std::string digits = extension.substr(1);
  if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return false;
  const long pid = std::strtol(digits.c_str(), nullptr, 10);
  // Signal 0 delivers nothing and only asks whether the process exists. Other errors, such as a
  // lack of permission, mean that it does, so ESRCH alone counts.
  return pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

// Twenty bytes are taken as two words and then four single bytes. The steps differ from those of
// `Add`, so the two give different keys for the same bytes.
uint64_t BakeKey::Of(std::span<const unsigned char> bytes) {
  BakeKey key;
  size_t i = 0;
  for (; i + sizeof(uint64_t) <= bytes.size(); i += sizeof(uint64_t)) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, sizeof(word));
    key.AddWord(word);
  }
  for (; i < bytes.size(); ++i) key.Add(bytes[i]);
  return key.Value();
}

std::optional<std::vector<unsigned char>> BakeStore::Find(uint64_t key) const {
  const fs::path path = PathOf(key);
  const FileBytes file = ReadRegularFile(path, kLargestBake + sizeof(Header));
  Header header;
  if (file.error || file.bytes.size() < sizeof(header)) return {};
  std::memcpy(&header, file.bytes.data(), sizeof(header));
  // An exact match of the size turns away a file that was cut short or has grown, before its body
  // is copied and summed.
  if (header.magic != kMagic || header.key != key || header.size != file.bytes.size() - sizeof(header))
    return {};
  const auto* start = reinterpret_cast<const unsigned char*>(file.bytes.data()) + sizeof(header);
  std::vector<unsigned char> body(start, start + header.size);
  if (header.checksum != ChecksumOf(key, body)) return {};
  // The time of its last use, which leaves the time it was written as it is.
  const std::array<timespec, 2> times = {timespec{0, UTIME_NOW}, timespec{0, UTIME_OMIT}};
  utimensat(AT_FDCWD, path.c_str(), times.data(), 0);
  return body;
}

void BakeStore::Tidy(const fs::path& folder, uint64_t mostBytes) {
  struct Bake {
    fs::path path;
    uint64_t bytes;
    timespec used;
  };
  std::vector<Bake> bakes;
  uint64_t total = 0;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const fs::path& path = entry->path();
    struct stat status {};
    // `lstat` does not follow links, so a symbolic link is neither counted nor removed.
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (LeftByTheDead(path)) {
      fs::remove(path, error);
    } else if (path.extension() == kSuffix) {
      bakes.push_back({path, static_cast<uint64_t>(status.st_size), status.st_atim});
      total += static_cast<uint64_t>(status.st_size);
    }
  }
  std::ranges::sort(bakes, [](const Bake& one, const Bake& other) {
    return std::pair(one.used.tv_sec, one.used.tv_nsec) < std::pair(other.used.tv_sec, other.used.tv_nsec);
  });
  for (const Bake& bake : bakes) {
    if (total <= mostBytes) break;
    // Only a removal that succeeded lowers the total. With a limit of 100 and bakes of 60, 30 and
    // 40, oldest first, the total drops from 130 to 70 and the loop stops.
    if (fs::remove(bake.path, error)) total -= bake.bytes;
  }
}

void BakeStore::Keep(uint64_t key, std::span<const unsigned char> bytes) const {
  std::error_code error;
  fs::create_directories(folder, error);
  // Written aside and then moved into place, so that another copy of the game never reads half a file.
  const fs::path path = PathOf(key);
  const fs::path aside = fs::path(path).concat(fmt::format(".{}", getpid()));
  const Header header{.key = key, .size = bytes.size(), .checksum = ChecksumOf(key, bytes)};
  // `O_EXCL` refuses a file that exists, so a leftover from an earlier process with the same id
  // has to go first.
  fs::remove(aside, error);
  const int file = OpenRegularForWriting(aside, O_EXCL);
  if (file < 0) return;
  const bool written = write(file, &header, sizeof(header)) == static_cast<ssize_t>(sizeof(header)) &&
                       write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  // Some write errors are reported only on closing, so a bake is moved into place only if both
  // writes were complete and the close succeeded.
  if (close(file) != 0 || !written) {
    fs::remove(aside, error);
    return;
  }
  fs::rename(aside, path, error);
  if (error) fs::remove(aside, error);
}

fs::path BakeStore::PathOf(uint64_t key) const {
  return folder / fmt::format("{}-{:016x}{}", kind, key, kSuffix);
}

}  // namespace lf
