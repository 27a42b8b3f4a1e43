#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "engine/scene/world.h"

namespace lf {

namespace Util {

struct IntervalShift {
  /// Remaps `val` from the first interval to the second, without clamping.
  static constexpr float Shift(float val, float min1, float max1, float min2, float max2) {
    return (val - min1) * ((max2 - min2) / (max1 - min1)) + min2;
  }
};

}  // namespace Util

struct QuaternionUtil {
  /// Critically damped smoothing of a rotation, the shorter way round. The caller keeps `deriv`.
  static Quat SmoothDamp(Quat rot, Quat target, Vec4& deriv, float time, float dt);
};

/// Turns a model smoothly, and keeps the smoothing's state from frame to frame.
class SmoothTurn {
 public:
  void Toward(Object& model, Quat target, float time) {
    model.SetRotation(
        QuaternionUtil::SmoothDamp(model.Rotation(), target, vel, time, model.world().DeltaTime()));
  }

 private:
  Vec4 vel{0};
};

struct LerpingUtil {
  /// Hands `applyVal` a value each frame: `startVal` first, `endVal` after 1 / `lerpSpeed` seconds.
  static Sequence Lerp(const World& world, std::function<void(float)> applyVal, float lerpSpeed,
                       float startVal, float endVal);

  template <class T, class Setter>
  static Sequence Lerp(const World& world, Setter applyVal, T objectToApplyTo, float lerpSpeed,
                       float startVal, float endVal) {
    return Lerp(
        world, [=](float value) { applyVal(value, objectToApplyTo); }, lerpSpeed, startVal, endVal);
  }
};

struct Helpers {
  /// Every element leaves its place: the result is one cycle through all of them.
  template <class T>
  static void Shuffle(std::vector<T>& list, Random& random) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
      std::swap(list[random.Int(0, i - 1)], list[i]);
  }
};

/// Stops at the ends of the range of an `int` instead of wrapping round.
inline int SaturatingSum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

/// To the nearest hundred, halves to the even one.
inline double RoundToHundreds(double money) { return RoundHalfEven(money / 100) * 100; }

}  // namespace lf
