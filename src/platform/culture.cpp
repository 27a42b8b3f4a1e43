/*
 * Writes and reads numbers and moments by a decimal separator and a `strftime` pattern. Numbers
 * pass through the point form on both ways: `Localized` swaps the separator in after formatting,
 * and `Parse` swaps it back before reading. Moments are formatted and parsed in UTC with one
 * pattern, so the two directions mirror each other. The culture in use is a single object for the
 * process, which a `CultureScope` replaces and later restores.
 */
#include "platform/culture.h"

#include <fmt/core.h>
#include <langinfo.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <ctime>
#include <utility>

namespace lf {
namespace {

Culture& CurrentCulture() {
  static Culture current;
  return current;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class Number>
std::optional<Number> Parse(std::string_view text, char separator) {
  text = Trimmed(text);
  // `from_chars` takes no leading plus, so one is dropped. "+-5" keeps its plus and is thereby
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  // Where the separator is a comma, "1,5" becomes "1.5" below; a point in the text itself would
  // otherwise pass for the separator.
  if (separator != '.' && text.find('.') != std::string_view::npos) return std::nullopt;
  std::string plain(text);
  std::ranges::replace(plain, separator, '.');

  Number number{};
  const char* end = plain.data() + plain.size();
  const auto [stop, error] = std::from_chars(plain.data(), end, number);
  // The number must use up the whole text: "1.5" read as an `int` stops at the point and gives
  // nothing. "inf" and "nan" are read without an error, hence the check for finite values.
  if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(number))) return std::nullopt;
  return number;
}

}  // namespace

Culture Culture::OfDevice() {
  const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", nullptr);
  if (!locale) return {};
  Culture culture{*nl_langinfo_l(RADIXCHAR, locale) == ',' ? ',' : '.',
                  fmt::format("{} {}", nl_langinfo_l(D_FMT, locale), nl_langinfo_l(T_FMT, locale))};
  freelocale(locale);

  std::string& pattern = culture.dateTimePattern;
  // A two-digit year would lose its century when read back.
  if (const size_t year = pattern.find("%y"); year != std::string::npos) pattern[year + 1] = 'Y';
  // Some locales leave out the seconds or the half of the day, and a timer could not be read back.
  constexpr DateTime kAfternoon = {WallClock::kFixedStart.seconds + 3723};
  // The pattern is tried on one moment, and if that does not survive writing and reading, the
  // default pattern replaces it; the separator stays.
  if (culture.ParseDateTime(culture.Format(kAfternoon)) != kAfternoon) pattern = Culture().dateTimePattern;
  return culture;
}

const Culture& Culture::Current() { return CurrentCulture(); }

std::string Culture::Format(float number) const { return Localized(fmt::format("{}", number)); }

std::string Culture::Format(double number) const { return Localized(fmt::format("{}", number)); }

std::string Culture::Localized(std::string number) const {
  std::ranges::replace(number, '.', decimalSeparator);
  return number;
}

std::string Culture::Format(DateTime moment) const {
  // Rounds down rather than towards zero, so -0.5 belongs to second -1.
  const auto whole = static_cast<std::time_t>(std::floor(moment.seconds));
  std::tm fields{};
  gmtime_r(&whole, &fields);
  std::array<char, kLongestDateTime + 1> text{};
  return {text.data(), std::strftime(text.data(), text.size(), dateTimePattern.c_str(), &fields)};
}

std::optional<int> Culture::ParseInt(std::string_view text) const {
  return Parse<int>(text, decimalSeparator);
}

std::optional<float> Culture::ParseFloat(std::string_view text) const {
  return Parse<float>(text, decimalSeparator);
}

std::optional<double> Culture::ParseDouble(std::string_view text) const {
  return Parse<double>(text, decimalSeparator);
}

std::optional<DateTime> Culture::ParseDateTime(std::string_view text) const {
  const std::string whole(Trimmed(text));
  std::tm fields{};
  // `strptime` gives null on a mismatch and otherwise where it stopped, so one comparison refuses
  // both a wrong text and a text with something left over.
  if (strptime(whole.c_str(), dateTimePattern.c_str(), &fields) != whole.c_str() + whole.size()) {
    return std::nullopt;
  }
  const int day = fields.tm_mday;
  const std::time_t seconds = timegm(&fields);
  // A day that its month does not have has just been carried over into the next.
  if (fields.tm_mday != day) return std::nullopt;
  return DateTime{static_cast<double>(seconds)};
}

// Scopes that nest must end in reverse order, since each puts back what it found.
CultureScope::CultureScope(Culture culture) : previous(std::exchange(CurrentCulture(), std::move(culture))) {}

CultureScope::~CultureScope() { CurrentCulture() = std::move(previous); }

}  // namespace lf
