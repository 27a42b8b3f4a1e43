/*
 * Stores byte blocks on disk, one file per key, behind a header that lets a later run judge
 * whether the file can be used. Keep writes header and bytes under a side name and renames the
 * result to the name that PathOf gives; Find opens that name and returns the bytes only if the
 * header and the checksum agree with what it read. Neither tells the caller why it failed.
 */
#include "engine/scene/bake_store.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>

namespace lf {
namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 8> kMagic = {'L', 'F', 'B', 'A', 'K', 'E', '0', '2'};

// Goes to disk as raw memory, 8 + 3 * 8 = 32 bytes in the machine's own byte order. A change of
// layout needs a new magic, so that files of the old layout are turned away.
struct Header {
  std::array<char, 8> magic = kMagic;
  uint64_t key = 0;
  uint64_t size = 0;
  uint64_t checksum = 0;
};

}  // namespace

// Takes whole words first and the rest byte by byte: 20 bytes make two word steps and four byte
// steps. The result differs from adding every byte singly, and stored checksums depend on it, so
// changing the steps makes existing files unreadable to Find.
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
  // Opened at its end, so that tellg gives the length.
  std::ifstream file(PathOf(key), std::ios::binary | std::ios::ate);
  if (!file) return {};
  const std::streamoff length = file.tellg();
  Header header;
  if (length < static_cast<std::streamoff>(sizeof(header))) return {};
  file.seekg(0);
  file.read(reinterpret_cast<char*>(&header), sizeof(header));
  // Checked before the body is allocated, so a damaged size cannot ask for a huge buffer. A file
  // of 132 bytes must state a size of 100.
  if (!file || header.magic != kMagic || header.key != key ||
      header.size != static_cast<uint64_t>(length) - sizeof(header)) {
    return {};
  }
  std::vector<unsigned char> body(header.size);
  file.read(reinterpret_cast<char*>(body.data()), static_cast<std::streamsize>(body.size()));
  if (!file || header.checksum != BakeKey::Of(body)) return {};
  return body;
}

void BakeStore::Keep(uint64_t key, std::span<const unsigned char> bytes) const {
  std::error_code error;
  fs::create_directories(folder, error);
  // Written aside and then moved into place, so that another copy of the game never reads half a file.
  const fs::path path = PathOf(key);
  // The process id keeps two running copies from writing to the same side file.
  const fs::path aside = fs::path(path).concat(fmt::format(".{}", getpid()));
  const Header header{.key = key, .size = bytes.size(), .checksum = BakeKey::Of(bytes)};
  {
    std::ofstream file(aside, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(&header), sizeof(header));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushed before the rename, so that a failed write, as on a full disk, is noticed while the
    // old file is still in place.
    if (!file.flush()) {
      file.close();
      fs::remove(aside, error);
      return;
    }
  }
  fs::rename(aside, path, error);
  if (error) fs::remove(aside, error);
}

fs::path BakeStore::PathOf(uint64_t key) const { return folder / fmt::format("{}-{:016x}.bake", kind, key); }

}  // namespace lf
