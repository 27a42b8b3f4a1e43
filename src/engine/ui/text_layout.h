#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/fonts.h"
#include "engine/ui/label.h"

namespace lf {

/// A text set in lines about the origin, in canvas units.
struct TextBlock {
  struct Placed {
    Glyph glyph;
    /// At the glyph's left, on the middle of a capital letter's height.
    Vec2 pen;
    float size;
    /// Empty for the label's own.
    std::optional<Color> color;
  };

  std::vector<Placed> glyphs;
  Vec2 extent{0};
  int lines = 0;
  /// Below 1 if it had to shrink.
  float scale = 1;
};

/// A character that no font has is set as a question mark.
TextBlock LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

/// A text as it was set in a box of its size. It may be set on another thread and kept by its label later.
struct LaidText {
  std::string text;
  TextStyle style;
  Vec2 box;
  TextBlock block;

  bool Sets(std::string_view other, const TextStyle& otherStyle, Vec2 otherBox) const {
    return text == other && style == otherStyle && box == otherBox;
  }
};

}  // namespace lf
