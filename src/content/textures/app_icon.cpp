/*
 * Paints the icon from back to front on a scaled grid; later shapes cover earlier ones, so the
 * order of the calls is part of the drawing.
 */
#include "content/textures/app_icon.h"

namespace lf {

Bitmap PaintAppIcon(int side) {
  constexpr Color kInk = Rgb(0x1B1F3B), kSkin = Rgb(0xFFCFA3), kBeanie = Rgb(0xF64A5F);
  // Drawn on a grid of 128, whatever the size.
  const float unit = static_cast<float>(side) / 128;
  const auto at = [unit](float x, float y) { return Vec2(x, y) * unit; };
  Bitmap icon(side, side);
  icon.Rect(at(2, 2), at(124, 124), Rgb(0xFFC233), 28 * unit);
  // Both ink discs come before the red ones and have a radius 4 units larger, so that cap and
  // bobble share one dark rim with no line between them.
  icon.Disc(at(64, 18), 12 * unit, kInk);
  icon.Disc(at(64, 69), 49 * unit, kInk);
  icon.Disc(at(64, 18), 8 * unit, kBeanie);
  icon.Disc(at(64, 69), 45 * unit, kBeanie);
  icon.Ellipse(at(64, 80), at(43, 34), kSkin);
  icon.Rect(at(16, 46), at(96, 17), kBeanie.Shaded(0.8f), 8 * unit);
  icon.Rect(at(19, 65), at(90, 25), kInk, 12 * unit);
  for (const float x : {46.0f, 82.0f}) {
    icon.Ellipse(at(x, 77), at(10, 7), kWhite);
    icon.Disc(at(x + 4, 77), 4 * unit, kInk);
  }
  icon.Line(at(54, 101), at(67, 102), 4 * unit, kInk);
  icon.Line(at(67, 102), at(78, 97), 4 * unit, kInk);
  return icon;
}

}  // namespace lf
