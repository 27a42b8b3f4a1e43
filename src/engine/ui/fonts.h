#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"

// The three typefaces of the interface, as one. Each is opened when it is first needed, and one that
// is not installed is a `DataError`. Lengths are in ems.
namespace lf {

struct Glyph {
  enum class Face : uint8_t { Latin, Chinese, Icons };

  Face face = Face::Latin;
  uint32_t index = 0;
  float advance = 0;
};

/// A glyph as distances to its edge, from which it is drawn sharp at any size.
struct GlyphField {
  static constexpr int kTexelsPerEm = 64;
  /// The distance, in texels, that 0 (outside) and 255 (inside) stand for.
  static constexpr int kSpread = 12;

  int width = 0;
  int height = 0;
  /// Its bottom left corner, from the pen on the middle of a capital letter's height.
  Vec2 corner{0};
  /// Rows from the top down.
  std::vector<uint8_t> texels;
};

std::optional<Glyph> FindGlyph(char32_t character);
std::optional<Glyph> FindIcon(const std::string& name);
GlyphField Rasterise(const Glyph& glyph);

}  // namespace lf
