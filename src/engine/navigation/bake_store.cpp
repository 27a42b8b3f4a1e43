/*
 * Keeps baked bytes on disk, one file for each key, behind a header that lets Find recognise a
 * damaged or foreign file. Keep reports no failure, and whatever Find cannot verify counts as not
 * found.
 */
#include "engine/navigation/bake_store.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

namespace lf {
namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 8> kMagic = {'L', 'F', 'B', 'A', 'K', 'E', '0', '1'};

// Written and read as raw memory, so the order and sizes of the fields are the file format.
struct Header {
  std::array<char, 8> magic = kMagic;
  uint64_t key = 0;
  uint64_t size = 0;
  uint64_t checksum = 0;
};

}  // namespace

uint64_t BakeKey::Of(std::span<const unsigned char> bytes) {
  BakeKey key;
  for (const unsigned char byte : bytes) key.Add(byte);
  return key.Value();
}

std::optional<std::vector<unsigned char>> BakeStore::Find(uint64_t key) const {
  std::ifstream file(PathOf(key), std::ios::binary);
  if (!file) return {};
  const std::vector<unsigned char> text{std::istreambuf_iterator<char>(file), {}};
  Header header;
  if (text.size() < sizeof(header)) return {};
  std::memcpy(&header, text.data(), sizeof(header));
  const std::span<const unsigned char> body = std::span(text).subspan(sizeof(header));
  // The size catches a file cut short or grown, and the checksum catches changed bytes.
  if (header.magic != kMagic || header.key != key || header.size != body.size() ||
      header.checksum != BakeKey::Of(body)) {
    return {};
  }
  return std::vector<unsigned char>(body.begin(), body.end());
}

void BakeStore::Keep(uint64_t key, std::span<const unsigned char> bytes) const {
  std::error_code error;
  fs::create_directories(folder, error);
  // Written aside and then moved into place, so that another copy of the game never reads half a file.
  const fs::path path = PathOf(key);
  // The process number keeps two running copies from writing the same temporary file.
  const fs::path aside = fs::path(path).concat(fmt::format(".{}", getpid()));
  const Header header{.key = key, .size = bytes.size(), .checksum = BakeKey::Of(bytes)};
  {
    std::ofstream file(aside, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(&header), sizeof(header));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may fail only here. A file that never opened ends up here as well.
    if (!file.flush()) {
      file.close();
      fs::remove(aside, error);
      return;
    }
  }
  // The stream is closed by now, and the move within one folder replaces an older bake.
  fs::rename(aside, path, error);
  if (error) fs::remove(aside, error);
}

fs::path BakeStore::PathOf(uint64_t key) const {
  // Padded to 16 digits: key 255 ends in 00000000000000ff.
  return folder / fmt::format("navigation-{:016x}.bake", key);
}

}  // namespace lf
