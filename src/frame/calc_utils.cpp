#include "frame/calc_utils.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/culture.h"

namespace lf {
namespace {

constexpr double kFirstWithUnit = 10'000;
// Lifts a quotient that fell a last digit short of a round number, and changes no other.
constexpr double kRoundingSlack = 1 + 1e-14;

std::string Unit(int thousands) {
  constexpr std::array kUnits{"", "K", "M", "B", "T"};
  constexpr int kLetters = 26;
  const int lettered = thousands - static_cast<int>(kUnits.size());
  if (lettered < 0) return kUnits[static_cast<size_t>(thousands)];
  return {static_cast<char>('a' + lettered / kLetters), static_cast<char>('a' + lettered % kLetters)};
}

}  // namespace

std::string CalcUtils::FormatNumber(double value) {
  if (!(value >= 1)) return "0<color=green>Y</color>";
  if (value < kFirstWithUnit) return fmt::format("{}<color=green> Y</color>", static_cast<int>(value));

  value = std::min(value, std::numeric_limits<double>::max());
  const auto inUnitsOf = [value](int thousands) {
    return value / std::pow(1000.0, thousands) * kRoundingSlack;
  };
  int thousands = 1;
  while (inUnitsOf(thousands) >= 1000) ++thousands;
  const double cut = std::floor(inUnitsOf(thousands) * 100) / 100;
  return fmt::format("{}<color=yellow>{}</color><color=green> Y</color>", Culture::Current().Format(cut),
                     Unit(thousands));
}

}  // namespace lf
