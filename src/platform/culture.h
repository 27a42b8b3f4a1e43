#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/wall_clock.h"

namespace lf {

/// How a place writes numbers and dates. The parsers take a whole text, blanks around it aside, or nothing.
struct Culture {
  /// The longest date and time that `Format` writes; a reader of a stamp must take as many bytes.
  static constexpr size_t kLongestDateTime = 127;

  char decimalSeparator = '.';
  /// Short date, a blank and long time, as `strftime` spells it.
  std::string dateTimePattern = "%m/%d/%Y %H:%M:%S";

  /// That of the user's locale.
  static Culture OfDevice();
  /// The one in use: the default, unless a `CultureScope` lives.
  static const Culture& Current();

  /// The shortest text that reads back as the same number.
  std::string Format(float number) const;
  std::string Format(double number) const;
  /// Puts this culture's separator into a number that was written with a point.
  std::string Localized(std::string number) const;
  /// To whole seconds.
  std::string Format(DateTime moment) const;

  std::optional<int> ParseInt(std::string_view text) const;
  /// Finite numbers only.
  std::optional<float> ParseFloat(std::string_view text) const;
  std::optional<double> ParseDouble(std::string_view text) const;
  std::optional<DateTime> ParseDateTime(std::string_view text) const;
};

/// Makes a culture the current one for as long as it lives.
class CultureScope {
 public:
  explicit CultureScope(Culture culture);
  ~CultureScope();
  CultureScope(const CultureScope&) = delete;
  CultureScope& operator=(const CultureScope&) = delete;

 private:
  Culture previous;
};

}  // namespace lf
