#pragma once

#include <string>

namespace lf {

struct CalcUtils {
  /// Money as rich text. From 10,000 it is cut to two decimals of K, M, B, T, and then aa, ab and so on.
  static std::string FormatNumber(double value);
};

}  // namespace lf
