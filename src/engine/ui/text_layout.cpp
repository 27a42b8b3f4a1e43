/*
 * Sets rich text in lines that fit a box. The letters are shaped into glyphs with advances at full
 * size, broken into lines and measured, and one scale then shrinks the whole block where it is too
 * large. Lines are views into the shaped pieces, which must outlive them. Glyphs are placed last,
 * from the top line down, about the box's centre.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/ui/rich_text.h"

namespace lf {
namespace {

// In ems.
constexpr float kLineHeight = 1.08f;
constexpr float kTracking = 0.02f;
constexpr float kIconGap = 0.24f;
constexpr float kIconScale = 1.05f;
constexpr float kCapitalMiddle = 0.33f;

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestWrapScale = 0.2f;
// From here up a line may break after any character, without a space.
constexpr char32_t kFirstIdeograph = 0x2E80;

struct Piece {
  char32_t character;
  TextBlock::Placed placed;
  float advance;
};

struct Line {
  std::span<const Piece> pieces;
  float width = 0;
  float size = 0;
};

std::vector<Piece> Shape(std::string_view text, const TextStyle& style) {
  std::vector<Letter> letters = ParseRichText(text);
  if (!style.icon.empty()) letters.insert(letters.begin(), {.icon = style.icon, .color = style.iconColor});

  std::vector<Piece> pieces;
  for (const Letter& letter : letters) {
    const bool isIcon = !letter.icon.empty();
    const float size = (letter.size ? *letter.size * style.tagScale : style.size) * (isIcon ? kIconScale : 1);
    // A line feed gets the glyph of a space but keeps its character, by which the line breaker
    // knows it.
    auto glyph =
        isIcon ? FindIcon(letter.icon) : FindGlyph(letter.character == '\n' ? ' ' : letter.character);
    if (!glyph) glyph = FindGlyph('?');
    const bool spaced = isIcon && &letter != &letters.back();
    const float advance = (glyph->advance + (spaced ? kIconGap : kTracking)) * size;
    pieces.push_back({letter.character, {*glyph, {}, size, letter.color}, advance});
  }
  return pieces;
}

// Spaces at the end count for nothing, or they would push centred and right-aligned lines aside. A
// line with nothing else still takes the height of `emptySize`.
Line Measure(std::span<const Piece> pieces, float emptySize) {
  while (!pieces.empty() && pieces.back().character == ' ') pieces = pieces.first(pieces.size() - 1);
  Line line{pieces, 0, pieces.empty() ? emptySize : 0};
  for (const Piece& piece : pieces) {
    line.width += piece.advance;
    line.size = std::max(line.size, piece.placed.size);
  }
  return line;
}

/// Breaks at line feeds, and after a space or an ideograph where a line would be wider than `width`.
std::vector<Line> BreakLines(std::span<const Piece> pieces, float width, float emptySize) {
  std::vector<Line> lines;
  size_t start = 0;
  // The piece that would start the next line if this one broke at its latest opportunity.
  size_t chance = 0;
  float used = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const char32_t character = pieces[i].character;
    used += pieces[i].advance;
    // Without an opportunity since `start`, a long word runs on past the width, and the scale has
    // to make it fit.
    const bool overflows = used > width && character != ' ' && chance > start;
    if (character == '\n' || overflows) {
      const size_t end = character == '\n' ? i : chance;
      lines.push_back(Measure(pieces.subspan(start, end - start), emptySize));
      start = character == '\n' ? i + 1 : chance;
      // Goes back to measure the carried pieces again. With advances of 1 and a width of 4, "ab
      // cd" overflows at "d", breaks at 3 and resumes at "c".
      i = start - 1;
      used = 0;
    } else if (character == ' ' || character >= kFirstIdeograph) {
      chance = i + 1;
    }
  }
  lines.push_back(Measure(pieces.subspan(start), emptySize));
  return lines;
}

Vec2 ExtentOf(const std::vector<Line>& lines) {
  Vec2 extent{0};
  for (const Line& line : lines)
    extent = {std::max(extent.x, line.width), extent.y + line.size * kLineHeight};
  return extent;
}

float ScaleToFit(Vec2 extent, Vec2 box) {
  // The lower bound keeps an empty text from dividing by zero.
  const Vec2 room = glm::max(box, 0.0f) / glm::max(extent, 1e-3f);
  return std::min({1.0f, room.x, room.y});
}

}  // namespace

TextBlock LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
  const std::vector<Piece> pieces = Shape(text, style);
  std::vector<Line> lines;
  TextBlock block;
  // Smaller letters break in other places, so a wrapped text shrinks step by step.
  for (float tried = 1; tried > kSmallestWrapScale; tried *= kShrinkStep) {
    // Breaks in unscaled units: at 0.94, a box 100 wide takes lines of about 106. The try holds if
    // the height allows that scale too; if none does, the last breaks are kept with the scale that
    // fits them.
    lines = BreakLines(pieces, style.wrap ? box.x / tried : kInfinity, style.size);
    block.scale = ScaleToFit(ExtentOf(lines), box);
    if (!style.wrap || block.scale >= tried) break;
  }
  block.extent = ExtentOf(lines) * block.scale;
  block.lines = static_cast<int>(lines.size());

  float top = block.extent.y / 2;
  for (const Line& line : lines) {
    const float size = line.size * block.scale;
    const float width = line.width * block.scale;
    const float slack =
        style.align == Align::Left ? 0 : (box.x - width) / (style.align == Align::Center ? 2 : 1);
    // Puts the middle of the line's largest capitals at the line's middle. One line of size 100
    // has its top at 54, its baseline at -33 and its pen at 0; smaller letters share the baseline.
    const float baseline = top - size * (kLineHeight / 2 + kCapitalMiddle);
    float x = slack - box.x / 2;
    for (const Piece& piece : line.pieces) {
      TextBlock::Placed placed = piece.placed;
      placed.size *= block.scale;
      placed.pen = {x, baseline + placed.size * kCapitalMiddle};
      if (piece.character != ' ') block.glyphs.push_back(placed);
      x += piece.advance * block.scale;
    }
    top -= size * kLineHeight;
  }
  return block;
}

}  // namespace lf
