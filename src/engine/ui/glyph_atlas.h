#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/fonts.h"

namespace lf {

/// Finds each glyph that is drawn a place on one sheet of distance fields.
class GlyphAtlas {
 public:
  static constexpr int kWidth = 2048;
  static constexpr int kHeight = 1024;

  struct Entry {
    /// In ems from the pen.
    Rect bounds;
    /// In fractions of the sheet, from its top left.
    Rect area;
  };

  /// A field that has a place and is still to be copied there.
  struct Arrival {
    int x;
    int y;
    GlyphField field;
  };

  /// A sheet that ran full starts over here, between frames.
  void BeginFrame();
  /// Null for a blank glyph, and while the sheet is full.
  const Entry* Find(const Glyph& glyph);
  std::vector<Arrival> TakeArrivals();

 private:
  std::unordered_map<uint32_t, Entry> entries;
  std::vector<Arrival> arrivals;
  int shelfX = 0;
  int shelfY = 0;
  int shelfHeight = 0;
  bool full = false;
};

}  // namespace lf
