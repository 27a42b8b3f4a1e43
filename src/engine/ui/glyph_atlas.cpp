/*
 * Packs glyph fields on the sheet in shelves, filled from left to right and stacked downward. Once
 * a glyph does not fit, new ones get null until `BeginFrame` empties everything, so entries
 * already handed out stay valid until then.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <utility>

namespace lf {

void GlyphAtlas::BeginFrame() {
  if (full) *this = {};
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const Glyph& glyph) {
  // The low two bits hold the face: index 5 of `Icons`, which is 2, gives 5 * 4 + 2 = 22.
  const uint32_t key = glyph.index << 2 | static_cast<uint32_t>(glyph.face);
  if (const auto found = entries.find(key); found != entries.end()) {
    return found->second.bounds.Empty() ? nullptr : &found->second;
  }
  if (full) return nullptr;

  GlyphField field = Rasterise(glyph);
  if (shelfX + field.width > kWidth) {
    shelfX = 0;
    // The next shelf starts below the tallest field of this one.
    shelfY += std::exchange(shelfHeight, 0);
  }
  full = shelfY + field.height > kHeight;
  if (full) return nullptr;

  // The outermost half texel is left out, since filtering would mix a neighbour into it.
  const Rect texels = Rect{{}, {field.width, field.height}}.Grown(-0.5f);
  const Rect onSheet = texels.Moved({shelfX, shelfY});
  const Vec2 sheet{kWidth, kHeight};
  constexpr float kEm = GlyphField::kTexelsPerEm;
  entries[key] = {Rect{texels.min / kEm, texels.max / kEm}.Moved(field.corner),
                  {onSheet.min / sheet, onSheet.max / sheet}};
  shelfHeight = std::max(shelfHeight, field.height);
  const int x = std::exchange(shelfX, shelfX + field.width);
  arrivals.push_back({x, shelfY, std::move(field)});
  // Looked up again so that a blank glyph, now stored with empty bounds, comes back as null.
  return Find(glyph);
}

std::vector<GlyphAtlas::Arrival> GlyphAtlas::TakeArrivals() { return std::exchange(arrivals, {}); }

}  // namespace lf
