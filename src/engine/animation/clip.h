#pragma once

#include <functional>

namespace lf {

class Object;

/// Puts the animated object, or anything it has a `Ref` to, in its look for `t` from 0 to 1.
using Pose = std::function<void(Object& object, float t)>;

/// An animation: a pose played over a time. One that does not loop stops on its last pose.
struct Clip {
  float seconds = 0;
  Pose pose;  ///< May be empty, for a state that only waits.
  bool loop = false;
};

// Easings for poses: each takes 0 to 0 and 1 to 1.
constexpr float EaseIn(float t) { return t * t; }
constexpr float EaseOut(float t) { return t * (2 - t); }
constexpr float EaseInOut(float t) { return t * t * (3 - 2 * t); }
/// Passes 1 by a tenth and comes back.
constexpr float EaseOvershoot(float t) { return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f); }

}  // namespace lf
