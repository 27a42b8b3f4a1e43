/*
 * Turns tagged text into a flat list of letters, each with the colour and size in force where it
 * stands. The parser goes from bracket to bracket, adds the text before each, then applies the tag
 * or leaves it in the text. Opening tags push onto a stack of colours or sizes and closing ones
 * pop it, so the end of a nested tag brings back the one around it.
 */
#include "engine/ui/rich_text.h"

#include <utf8cpp/utf8.h>

#include <charconv>
#include <utility>

namespace lf {
namespace {

constexpr Color kGreen = Rgb(0x5CF088);
constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"black", kBlack},         {"blue", Rgb(0x3AA6FF)}, {"green", kGreen}, {"grey", Rgb(0xA2A2A2)},
    {"orange", Rgb(0xFF8A2B)}, {"red", Rgb(0xF64A5F)},  {"white", kWhite}, {"yellow", Rgb(0xFFD84A)}};
constexpr int kLargestSize = 1000;

// Empty for no digits, for a number too large for the type, and for anything left over, as in
// "12px".
template <class Number>
std::optional<Number> ParseWhole(std::string_view text, int base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, color] : kNamedColors) {
    if (name == text) return color;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  const auto hex = ParseWhole<uint32_t>(text, 16);
  if (hex && text.size() == 6) return Rgb(*hex);
  // The last two digits are the alpha: "#FF000080" is red at 128 / 255, about half.
  if (hex && text.size() == 8) return Rgb(*hex >> 8, static_cast<float>(*hex & 0xFF) / 255);
  return std::nullopt;
}

class Parser {
 public:
  std::vector<Letter> Parse(std::string_view text) {
    size_t plainFrom = 0;
    for (size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
      const size_t close = text.find('>', open);
      if (close == text.npos) break;
      AddText(text.substr(plainFrom, open - plainFrom));
      // A refused tag stays in the text from its bracket on, so "a<b>c" comes out unchanged.
      plainFrom = ApplyTag(text.substr(open + 1, close - open - 1)) ? close + 1 : open;
    }
    AddText(text.substr(plainFrom));
    return std::move(letters);
  }

 private:
  Letter& AddLetter() {
    Letter& letter = letters.emplace_back();
    if (!colors.empty()) letter.color = colors.back();
    if (!sizes.empty()) letter.size = sizes.back();
    return letter;
  }

  void AddText(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) AddLetter().character = character;
    // Looks no further back than the last bracket: "5Y" becomes "5¥", but in "5<color=red>Y" the
    // digit is in an earlier run and the "Y" stays.
    if (!text.ends_with('Y')) return;
    text.remove_suffix(1);
    const bool green = !colors.empty() && colors.back() == kGreen;
    const bool afterNumber = !text.empty() && text.back() >= '0' && text.back() <= '9';
    if (afterNumber || (green && (text.empty() || text == " "))) letters.back().character = U'¥';
  }

  bool ApplyTag(std::string_view tag) {
    if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
      return true;
    }
    if (tag == "/size") {
      if (!sizes.empty()) sizes.pop_back();
      return true;
    }
    const size_t equals = tag.find('=');
    if (equals == tag.npos) return false;
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = tag.substr(equals + 1);
    if (name == "color") {
      const auto color = ParseColor(value);
      if (color) colors.push_back(*color);
      return color.has_value();
    }
    if (name == "size") {
      const auto size = ParseWhole<int>(value, 10);
      if (!size || *size <= 0 || *size > kLargestSize) return false;
      sizes.push_back(static_cast<float>(*size));
      return true;
    }
    // An accepted tag must hold no "<". The scan resumes right after the opening bracket, and
    // another one inside the tag would put `open` before `plainFrom`.
    if (name != "icon" || value.empty() || value.find('<') != value.npos) return false;
    AddLetter().icon = value;
    return true;
  }

  std::vector<Letter> letters;
  std::vector<Color> colors;
  std::vector<float> sizes;
};

}  // namespace

std::vector<Letter> ParseRichText(std::string_view text) { return Parser().Parse(text); }

// The conversion throws on malformed input, so that is replaced first.
std::u32string DecodeUtf8(std::string_view text) { return utf8::utf8to32(utf8::replace_invalid(text)); }

}  // namespace lf
