/*
 * Evaluates a curve by finding the two keys around a time and blending them as a cubic Hermite
 * piece.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace lf {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Strictly later, so the span below is above zero even where two keys share a time.
  const auto next =
      std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float eased = t * t * (3 - 2 * t);
  const float bend = t * (1 - t) * ((1 - t) * from.slope - t * next->slope) * span;
  return from.value + (next->value - from.value) * eased + bend;
}

}  // namespace lf
