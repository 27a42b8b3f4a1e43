#pragma once

#include <initializer_list>
#include <vector>

namespace lf {

/// A designer's curve: cubic pieces through keys in order of time, level before and after them.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;  ///< The default eases into and out of the key.
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys(keys) {}

  static Curve Linear() { return {{0, 0, 1}, {1, 1, 1}}; }
  static Curve EaseInOut() { return {{0, 0}, {1, 1}}; }

  /// 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Key> keys;
};

}  // namespace lf
