#pragma once

#include <bit>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lf {

/// Adds values up into a key that changes whenever any of them does.
class BakeKey {
 public:
  template <class T>
  void Add(const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) hash = (hash ^ bytes[i]) * kPrime;
  }
  /// Eight bytes in one step.
  void AddWord(uint64_t word) { hash = (std::rotl(hash, 29) ^ word) * kPrime; }
  uint64_t Value() const { return hash; }

  /// Eight bytes a step, for megabytes.
  static uint64_t Of(std::span<const unsigned char> bytes);

 private:
  static constexpr uint64_t kPrime = 0x100000001B3;
  uint64_t hash = 0xCBF29CE484222325;
};

/// Bakes kept on disk between runs, each in a file of its own under the key of all it was baked from.
/// A file that is missing, damaged or of another key is as if it were not there; and what cannot be
/// written is simply baked again next time. `kind` tells apart what is baked: navigation, the ground.
class BakeStore {
 public:
  BakeStore(std::filesystem::path folder, std::string kind)
      : folder(std::move(folder)), kind(std::move(kind)) {}

  std::optional<std::vector<unsigned char>> Find(uint64_t key) const;
  void Keep(uint64_t key, std::span<const unsigned char> bytes) const;

 private:
  std::filesystem::path PathOf(uint64_t key) const;

  std::filesystem::path folder;
  std::string kind;
};

}  // namespace lf
