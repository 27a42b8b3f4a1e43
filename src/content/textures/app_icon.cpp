#include "content/textures/app_icon.h"

namespace lf {

Bitmap PaintAppIcon() {
  constexpr Color kInk = Rgb(0x1B1F3B), kSkin = Rgb(0xFFCFA3), kBeanie = Rgb(0xF64A5F);
  Bitmap icon(128, 128);
  icon.Rect({2, 2}, {124, 124}, Rgb(0xFFC233), 28);
  icon.Disc({64, 18}, 12, kInk);
  icon.Disc({64, 69}, 49, kInk);
  icon.Disc({64, 18}, 8, kBeanie);
  icon.Disc({64, 69}, 45, kBeanie);
  icon.Ellipse({64, 80}, {43, 34}, kSkin);
  icon.Rect({16, 46}, {96, 17}, kBeanie.Shaded(0.8f), 8);
  icon.Rect({19, 65}, {90, 25}, kInk, 12);
  for (const float x : {46.0f, 82.0f}) {
    icon.Ellipse({x, 77}, {10, 7}, kWhite);
    icon.Disc({x + 4, 77}, 4, kInk);
  }
  icon.Line({54, 101}, {67, 102}, 4, kInk);
  icon.Line({67, 102}, {78, 97}, 4, kInk);
  return icon;
}

}  // namespace lf
