#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace lf {

/// A character or an icon of a rich text, with what the tags around it ask for.
struct Letter {
  char32_t character = 0;
  std::string icon;
  std::optional<Color> color;
  std::optional<float> size;
};

/// A tag left open lasts to the end, a closing tag with nothing to close is dropped, and whatever else
/// stands in angle brackets is text. A "Y" that is green and alone, or ends a number, is money: "¥".
std::vector<Letter> ParseRichText(std::string_view text);

/// `text` with each byte that is not UTF-8 replaced.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace lf
