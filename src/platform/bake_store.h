#pragma once

#include <bit>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace lf {

template <class T>
concept VectorOfValues = requires {
  typename T::value_type;
  T::length();
};
/// A type that says it is nothing but floats.
template <class T>
concept SaysAllFloats = requires {
  T::kAllFloats;
};

/// Whether every byte of a `T` is part of its value: a type with padding would make the key of the same
/// values differ from one build, or one run, to the next. Floats and vectors of them count, though a
/// float has two zeros.
template <class T>
constexpr bool kAllValue = std::is_floating_point_v<T> || std::has_unique_object_representations_v<T>;
template <VectorOfValues T>
constexpr bool kAllValue<T> = kAllValue<typename T::value_type> &&
                              sizeof(T) == T::length() * sizeof(typename T::value_type);
template <SaysAllFloats T>
constexpr bool kAllValue<T> = T::kAllFloats && sizeof(T) % sizeof(float) == 0 && alignof(T) == alignof(float);

/// Adds values up into a key that changes whenever any of them does.
class BakeKey {
 public:
  template <class T>
  void Add(const T& value) {
    static_assert(kAllValue<T>, "a type with padding would give the same values different keys");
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
/// A file that is missing, damaged, of another key or not a regular file is as if it were not there;
/// and what cannot be written is simply baked again next time. `kind` tells apart what is baked:
/// navigation, the ground.
class BakeStore {
 public:
  /// Larger than any bake of a map.
  static constexpr uint64_t kLargestBake = 64 << 20;
  /// What the folder is held to: every map's bakes, several times over.
  static constexpr uint64_t kMostBytes = 256 << 20;

  BakeStore(std::filesystem::path folder, std::string kind)
      : folder(std::move(folder)), kind(std::move(kind)) {}

  /// For the start of the game: removes what a killed copy left half written, and the bakes used
  /// longest ago until the folder holds at most `mostBytes`.
  static void Tidy(const std::filesystem::path& folder, uint64_t mostBytes = kMostBytes);

  /// Marks the bake as used now, so that it is among the last to go.
  std::optional<std::vector<unsigned char>> Find(uint64_t key) const;
  void Keep(uint64_t key, std::span<const unsigned char> bytes) const;

 private:
  std::filesystem::path PathOf(uint64_t key) const;

  std::filesystem::path folder;
  std::string kind;
};

}  // namespace lf
