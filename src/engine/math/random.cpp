/*
 * Each draw advances one 64-bit state, so results depend on the order of calls.
 */
#include "engine/math/random.h"

namespace lf {

// SplitMix64: every seed, small ones too, starts a well mixed stream.
uint64_t Random::Next() {
  uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

float Random::Value() {
  constexpr int kBits = 24;
  // A float holds 24 bits exactly, and dividing by the largest value makes 1 reachable.
  return static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
}

int Random::Int(int low, int high) {
  if (high <= low) return low;
  // In 64 bits even the full int range can be counted.
  const auto count = static_cast<uint64_t>(int64_t{high} - low) + 1;
  return static_cast<int>(low + static_cast<int64_t>(Next() % count));
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
    // Rejected points use up draws too.
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace lf
