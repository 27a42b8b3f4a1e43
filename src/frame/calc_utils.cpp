#include "frame/calc_utils.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "platform/culture.h"

namespace lf {
namespace {

constexpr double kFirstWithUnit = 10'000;
constexpr int kDigitsPerUnit = 3;
constexpr int kDecimalsShown = 2;
constexpr double kHundredths = 100;

std::string Unit(int thousands) {
  constexpr std::array kUnits{"", "K", "M", "B", "T"};
  constexpr int kLetters = 26;
  const int lettered = thousands - static_cast<int>(kUnits.size());
  if (lettered < 0) return kUnits[static_cast<size_t>(thousands)];
  return {static_cast<char>('a' + lettered / kLetters), static_cast<char>('a' + lettered % kLetters)};
}

}  // namespace

// The cut is taken on the exact decimal digits of the amount, never on a quotient that rounding may have
// lifted over a round number: 1999999999999999 is 1.99aa, not 2aa. Every unit is at least a thousand, so
// the fraction of an amount lies below the hundredths that are kept, and its whole part is all that counts.
std::string CalcUtils::FormatNumber(double value) {
  if (!(value >= 1)) return "0<color=green>Y</color>";
  if (value < kFirstWithUnit) return fmt::format("{}<color=green> Y</color>", static_cast<int>(value));

  const std::string digits =
      fmt::format("{:.0f}", std::floor(std::min(value, std::numeric_limits<double>::max())));
  const int thousands = static_cast<int>(digits.size() - 1) / kDigitsPerUnit;
  const size_t kept = digits.size() - static_cast<size_t>(kDigitsPerUnit * thousands - kDecimalsShown);
  const double cut = std::stoi(digits.substr(0, kept)) / kHundredths;
  return fmt::format("{}<color=yellow>{}</color><color=green> Y</color>", Culture::Current().Format(cut),
                     Unit(thousands));
}

}  // namespace lf
