#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/math.h"

namespace lf {

/// A seeded generator that draws the same numbers on every machine, which the standard
/// distributions do not promise. Draw into named values: argument order is up to the compiler.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state(seed) {}

  void Seed(uint64_t seed) { state = seed; }

  /// From 0 to 1, both included.
  float Value();
  /// From `low` to `high`, both included.
  float Range(float low, float high) { return low + (high - low) * Value(); }
  /// From `low` to `high`, both included; `low` if there is nothing above it.
  int Int(int low, int high);
  Vec3 InsideUnitSphere();

  /// One of a list that is not empty.
  template <class List>
  const auto& Pick(const List& list) {
    return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list)) - 1));
  }

 private:
  uint64_t Next();

  uint64_t state;
};

}  // namespace lf
