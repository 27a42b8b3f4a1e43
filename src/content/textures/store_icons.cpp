/*
 * Draws the store's pictures in code, on a canvas of 240 by 240 pixels with y growing downward.
 * StoreIcon picks one of three painters by category and keeps a weak reference to the result, so
 * that requests share a texture while it is in use. The item's index selects colours and shapes
 * within a painter. Shapes are laid from back to front, so the order of the calls decides what
 * covers what.
 */
#include "content/textures/store_icons.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "content/models/palette.h"

namespace lf {
namespace {

using namespace paint;

constexpr int kSize = 240;
constexpr std::array<Color, kStoreItemsPerCategory> kGrounds{kSky, kYellow, kPink, kLime, kPurple, kTeal};
constexpr std::array<Color, kStoreItemsPerCategory> kAccents{kRed, kNavy, kPurple, kWalnut, kGold, kOrange};

void Backdrop(Bitmap& b, int index) {
  b.Gradient({0, 0}, b.Size(), Lerp(kGrounds[index], kWhite, 0.35f), kGrounds[index]);
  b.Glow({120, 120}, 130, kWhite.WithAlpha(0.5f));
}

// Drawn after the head, whose top is at y = 68. The hats reach down to between 98 and 106, which
// covers the crown of the head but stays above the mask at 110.
void Hat(Bitmap& b, int index) {
  const Color color = kAccents[index];
  switch (index) {
    case 0:  // Beanie
      b.Disc({120, 30}, 15, kSnow);
      b.Ellipse({120, 74}, {58, 36}, color);
      return b.Rect({54, 76}, {132, 28}, color.Shaded(0.8f), 12);
    case 1:  // Top hat
      b.Rect({76, 16}, {88, 80}, color, 10);
      b.Rect({76, 66}, {88, 16}, kRed);
      return b.Rect({42, 82}, {156, 18}, color, 9);
    case 2:  // Wizard's hat
      b.Polygon({{70, 92}, {134, 6}, {170, 92}}, color);
      b.Disc({126, 58}, 9, kYellow);
      return b.Ellipse({120, 92}, {82, 13}, color.Shaded(0.8f));
    case 3:  // Cowboy hat
      b.Rect({78, 32}, {84, 64}, color, 26);
      b.Rect({78, 70}, {84, 12}, kGold);
      return b.Polygon({{22, 66}, {70, 82}, {170, 82}, {218, 66}, {188, 102}, {52, 102}}, color.Shaded(1.2f));
    case 4:  // Crown
      b.Polygon({{64, 98}, {54, 32}, {92, 62}, {120, 20}, {148, 62}, {186, 32}, {176, 98}}, color);
      return b.Disc({120, 76}, 11, kRed);
    default:  // Cat's ears
      b.Polygon({{58, 100}, {56, 30}, {112, 70}}, color);
      b.Polygon({{182, 100}, {184, 30}, {128, 70}}, color);
      return b.Ellipse({120, 84}, {60, 22}, color);
  }
}

void Burglar(Bitmap& b, int index) {
  Backdrop(b, index);
  // Runs to y = 294, past the canvas, so that only the rounded shoulders show and the lower
  // corners do not.
  b.Rect({44, 184}, {152, 110}, kSnow, 44);
  // Narrower than the next stripe, because the shoulders still curve here: their rounding ends at
  // 184 + 44 = 228.
  b.Rect({48, 206}, {144, 14}, kAccents[index], 6);
  b.Rect({44, 230}, {152, 14}, kAccents[index]);
  b.Disc({120, 132}, 64, index % 2 ? Rgb(0xC98B5E) : Rgb(0xFFCFA3));
  b.Rect({54, 110}, {132, 42}, kInk, 20);
  for (const float x : {94.0f, 146.0f}) {
    b.Ellipse({x, 131}, {15, 12}, kSnow);
    b.Disc({x + 4, 131}, 7, kInk);
  }
  b.Line({104, 170}, {124, 174}, 6, kMahogany);
  b.Line({124, 174}, {140, 166}, 6, kMahogany);
  Hat(b, index);
}

void Floor(Bitmap& b, int index) {
  constexpr std::array<std::pair<Color, Color>, kStoreItemsPerCategory> kPairs{{{kPine, kWalnut},
                                                                                {kSnow, kCharcoal},
                                                                                {kTerracotta, kCream},
                                                                                {kLeaf, kLime},
                                                                                {kWine, kGold},
                                                                                {kWater, kGlass}}};
  const auto [ground, figure] = kPairs[index];
  b.Rect({0, 0}, b.Size(), ground);
  for (int row = 0; row <= 4; ++row) {
    // Starts one column early, since odd rows shift bricks right by 30 and would otherwise leave a
    // gap at the left edge.
    for (int column = -1; column <= 4; ++column) {
      const Vec2 cell = Vec2(column, row) * 60.0f;
      const Vec2 brick = cell + Vec2(row % 2 * 30, 0);
      // Compares with 0 rather than 1, because row 0 and column -1 give a remainder of -1.
      const bool odd = (row + column) % 2 != 0;
      if (index == 0 || index == 2) {
        b.Rect(cell - Vec2(0, 3), {60, 6}, figure);
        // Upright joints in every cell make bricks 60 wide; in odd cells only, they make planks
        // 120 long.
        if (index == 2 || odd) b.Rect(brick, {6, 60}, figure);
      } else if (index == 1) {
        if (odd) b.Rect(cell, {60, 60}, figure);
      } else if (index == 3) {
        for (const float lean : {-12.0f, 0.0f, 12.0f})
          b.Line(brick + Vec2(0, 44), brick + Vec2(lean, 20), 6, figure);
      } else if (index == 4) {
        b.Polygon({cell + Vec2(30, 6), cell + Vec2(48, 30), cell + Vec2(30, 54), cell + Vec2(12, 30)},
                  figure);
      } else {
        b.Ring(brick + Vec2(0, 30), 20, 6, figure);
      }
    }
  }
}

void Notebook(Bitmap& b, int index) {
  // Shifted by two, so that a notebook never shares its ground with the burglar of the same index;
  // index 5 wraps round to 1.
  Backdrop(b, (index + 2) % kStoreItemsPerCategory);
  const Color cover = kAccents[index];
  b.Rect({48, 24}, {152, 196}, kInk, 18);
  b.Rect({60, 36}, {134, 178}, kCream, 12);
  b.Rect({54, 30}, {130, 174}, cover, 12);
  for (float y = 52; y < 200; y += 33) b.Line({42, y}, {66, y}, 10, kSilver);
  b.Rect({86, 50}, {78, 30}, kCream, 6);
  b.Line({98, 65}, {152, 65}, 5, cover);

  // Each cover has an emblem with one more point than the last.
  const int corners = 2 * (index + 3);
  std::vector<Vec2> emblem;
  for (int i = 0; i < corners; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
    emblem.push_back(Vec2(125, 142) + Vec2(std::sin(angle), -std::cos(angle)) * (i % 2 ? 20.0f : 42.0f));
  }
  // Yellow would hardly show on the gold cover.
  b.Polygon(emblem, cover == kGold ? kSnow : kYellow);
}

}  // namespace

TexturePtr StoreIcon(ZemStoreItemCategory category, int index) {
  // The order must follow the values of the category, which is cast to a position here. The index
  // must lie from 0 to 5, as the painters look it up unchecked.
  constexpr std::array kPainters{Burglar, Floor, Notebook};
  // Shared while something shows it; a scene that has ended leaves none behind.
  static std::map<std::pair<ZemStoreItemCategory, int>, std::weak_ptr<const Texture>> icons;
  // A first request creates an empty entry, whose lock fails like that of an expired one, so both
  // lead to painting. The reference stays valid because map entries do not move.
  std::weak_ptr<const Texture>& known = icons[{category, index}];
  if (TexturePtr icon = known.lock()) return icon;
  const auto painter = kPainters[static_cast<size_t>(category)];
  TexturePtr icon = MakeTexture(kSize, kSize, [=](Bitmap& bitmap) { painter(bitmap, index); });
  known = icon;
  return icon;
}

}  // namespace lf
