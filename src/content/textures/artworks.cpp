/*
 * Paints small pictures, each from a number that picks one of nine painters and seeds its random
 * generator. A painter works from back to front and draws its colours and places from that
 * generator as it goes, so adding, dropping or moving a draw changes what all later ones yield.
 * Finished textures are shared through weak references for as long as something uses them.
 */
#include "content/textures/artworks.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "content/models/palette.h"
#include "engine/math/random.h"

namespace lf {
namespace {

using namespace paint;

// The painters repeat this size in plain numbers and place their shapes to suit it, so a change
// here means going through them all.
constexpr Vec2 kCanvas{80, 64};
constexpr std::array kBrights{kRed, kOrange, kYellow, kLime, kTeal, kSky, kBlue, kPurple, kPink};
constexpr std::array kGrounds{kNavy, kWine, kForest, kPurple, kTeal, kCharcoal};

// Takes two draws, x first. A separate statement for x keeps that order plain, which matters
// because the sequence of draws decides the picture.
Vec2 Somewhere(Random& random, Vec2 low, Vec2 high) {
  const float x = random.Range(low.x, high.x);
  return {x, random.Range(low.y, high.y)};
}

/// Fills all below a wavy line.
void Hills(Bitmap& art, Random& random, float level, float height, Color color) {
  const float shift = random.Range(0, 6);
  const float waves = random.Range(0.06f, 0.13f);
  // The outline runs from the bottom right corner to the bottom left, then along the wave from
  // left to right. As y grows downward, a level of 42 with a height of 5 puts the ridge between 37
  // and 47.
  std::vector<Vec2> outline{kCanvas, {0, kCanvas.y}};
  for (int x = 0; x <= 80; x += 4) {
    outline.emplace_back(x, level + height * std::sin(shift + waves * static_cast<float>(x)));
  }
  art.Polygon(outline, color);
}

void Sunset(Bitmap& art, Random& random) {
  art.Gradient({}, kCanvas, random.Pick(std::array{kPurple, kRed, kPink}), kYellow);
  art.Disc(Somewhere(random, {20, 20}, {60, 30}), 12, kCream);
  const Color land = random.Pick(kGrounds);
  Hills(art, random, 42, 5, Lerp(land, kPink, 0.35f));
  Hills(art, random, 53, 4, land);
}

void Portrait(Bitmap& art, Random& random) {
  art.Rect({}, kCanvas, random.Pick(kGrounds));
  art.Glow({40, 28}, 38, kLamplight.WithAlpha(0.5f));
  art.Ellipse({40, 28}, {17, 21}, random.Pick(std::array{kWalnut, kInk, kGold, kTerracotta}));
  // The centre lies below the canvas, so only the top of the ellipse shows, as shoulders.
  art.Ellipse({40, 66}, {26, 21}, random.Pick(kBrights));
  art.Ellipse({40, 30}, {12, 15}, random.Pick(std::array{Rgb(0xFFCFA3), Rgb(0xE9AD7C), Rgb(0xB9784C)}));
  for (const float x : {35.0f, 45.0f}) art.Disc({x, 28}, 2, kInk);
  art.Line({37, 38}, {43, 38}, 2, kWine);
  // The hat takes the last draws, so having one or not alters nothing else in the portrait.
  if (random.Int(0, 1) == 1) art.Ellipse({42, 13}, {21, 7}, random.Pick(kBrights));
}

void Sailing(Bitmap& art, Random& random) {
  art.Gradient({}, kCanvas, kSky, kSnow);
  art.Disc(Somewhere(random, {8, 8}, {72, 14}), 7, kYellow);
  // Within this range the hull, from x - 21 to x + 23, stays between 7 and 75 and is never cut off
  // at the sides.
  const float x = random.Range(28, 52);
  art.Polygon({{x, 6}, {x + 20, 38}, {x, 38}}, random.Pick(std::array{kRed, kOrange, kPurple}));
  art.Polygon({{x - 3, 13}, {x - 3, 38}, {x - 18, 38}}, kSnow);
  art.Polygon({{x - 21, 40}, {x + 23, 40}, {x + 14, 52}, {x - 14, 52}}, kWalnut);
  // The sea comes after the boat, so that the waves cover the bottom of the hull.
  Hills(art, random, 49, 2, kBlue);
  Hills(art, random, 57, 2, kNavy);
}

void Shapes(Bitmap& art, Random& random) {
  art.Rect({}, kCanvas, kCream);
  for (int i = 0; i < 7; ++i) {
    const Vec2 at = Somewhere(random, {8, 8}, kCanvas - 8.0f);
    const float size = random.Range(10, 20);
    const Color color = random.Pick(kBrights);
    if (i % 3 == 0) art.Rect(at - size, Vec2(size * 2), color);
    if (i % 3 == 1) art.Disc(at, size, color);
    if (i % 3 == 2) art.Polygon({at + Vec2(0, -size), at + size, at + Vec2(-size, size)}, color);
  }
  const Vec2 from = Somewhere(random, {4, 4}, {20, 60});
  // The end mirrors the start through the middle of the canvas: from (10, 50) the line runs to
  // (70, 14).
  art.Line(from, kCanvas - from, 3, kInk);
}

void Flowers(Bitmap& art, Random& random) {
  art.Rect({}, kCanvas, random.Pick(kGrounds));
  art.Rect({0, 54}, {80, 10}, kOak);
  const Color petals = random.Pick(std::array{kYellow, kPink, kSnow, kOrange});
  // The outer flowers come first, so the inner ones overlap them. All stems start at one point,
  // which the vase hides later.
  for (const float x : {18.0f, 62.0f, 32.0f, 48.0f}) {
    const Vec2 bloom = Somewhere(random, {x - 3, 10}, {x + 3, 28});
    art.Line({40, 44}, bloom, 2.5f, kLime);
    art.Disc(bloom, 9, petals);
    art.Disc(bloom, 3.5f, kWalnut);
  }
  art.Ellipse({40, 50}, {11, 11}, random.Pick(std::array{kSky, kCream, kTerracotta}));
}

void Moonrise(Bitmap& art, Random& random) {
  art.Gradient({}, kCanvas, kNavy, kBlue);
  for (int i = 0; i < 9; ++i) art.Disc(Somewhere(random, {3, 3}, {77, 34}), 1.6f, kLamplight);
  const Vec2 moon = Somewhere(random, {16, 14}, {64, 20});
  art.Glow(moon, 22, kYellow.WithAlpha(0.6f));
  art.Disc(moon, 10, kYellow);
  for (int x = 0; x < 80; x += 14) {
    // Even the highest roof, at 36, puts the foot of its 30-unit house at 66, below the canvas
    // edge, so no gap shows. A width of 13 in steps of 14 leaves a sliver of sky between houses.
    const Vec2 roof{x, random.Range(36, 52)};
    art.Rect(roof, {13, 30}, kInk);
    art.Rect(roof + 4.0f, {4, 5}, kGold);
  }
}

void Cat(Bitmap& art, Random& random) {
  art.Rect({}, kCanvas, random.Pick(kBrights));
  const Color fur = random.Pick(std::array{kInk, kSnow, kSlate, kWalnut});
  art.Ellipse({40, 68}, {20, 20}, fur);
  art.Ellipse({40, 36}, {23, 18}, fur);
  // Each side is the mirror image of the other about x = 40: the ears' tips are at 20 and 60.
  for (const float side : {-1.0f, 1.0f}) {
    art.Polygon({{40 + side * 22, 32}, {40 + side * 20, 7}, {40 + side * 4, 21}}, fur);
    art.Disc({40 + side * 10, 33}, 5.5f, kLime);
    art.Ellipse({40 + side * 10, 33}, {1.8f, 4.5f}, kInk);
  }
  art.Polygon({{36, 40}, {44, 40}, {40, 45}}, kPink);
}

void Peaks(Bitmap& art, Random& random) {
  art.Gradient({}, kCanvas, random.Pick(std::array{kSky, kPink, kOrange}), kCream);
  for (const float x : {22.0f, 54.0f}) {
    const Vec2 top = Somewhere(random, {x - 8, 6}, {x + 8, 22});
    art.Polygon({top, top + Vec2(40, 56), top + Vec2(-40, 56)}, x < 40 ? kSlate : kNavy);
    // The cap falls 14 for every 10 across, the same slope as the mountain's 56 for 40, so their
    // edges coincide.
    art.Polygon({top, top + Vec2(10, 14), top + Vec2(0, 10), top + Vec2(-10, 14)}, kSnow);
  }
  // The mountains' feet lie at 62 or lower and these hills begin at 57 at the latest, so the feet
  // are hidden.
  Hills(art, random, 54, 3, kLeaf);
}

void Fruit(Bitmap& art, Random& random) {
  art.Rect({}, kCanvas, random.Pick(kGrounds));
  art.Rect({0, 48}, {80, 16}, kCream);
  for (const Vec2& at : {Vec2(40, 20), Vec2(24, 32), Vec2(56, 32), Vec2(40, 35)}) {
    art.Disc(at, 11, random.Pick(std::array{kRed, kOrange, kYellow, kLime}));
    art.Disc(at - 4.0f, 2.5f, kSnow.WithAlpha(0.7f));
  }
  // The bowl is painted last and covers the lower part of the fruit in it.
  art.Polygon({{9, 38}, {71, 38}, {56, 56}, {24, 56}}, random.Pick(std::array{kBlue, kTerracotta, kSteel}));
}

}  // namespace

TexturePtr ArtworkTexture(int number) {
  // Shared while something shows it; a scene that has ended leaves none behind.
  static std::map<int, std::weak_ptr<const Texture>> painted;
  // A reference into the map, so the assignment at the end fills this same entry. The entry
  // outlives its texture; once that has expired, the lock fails and the picture is painted again.
  std::weak_ptr<const Texture>& known = painted[number];
  if (TexturePtr texture = known.lock()) return texture;
  TexturePtr texture =
      MakeTexture(static_cast<int>(kCanvas.x), static_cast<int>(kCanvas.y), [number](Bitmap& art) {
        constexpr std::array kSubjects{Sunset,   Portrait, Sailing, Shapes, Flowers,
                                       Moonrise, Cat,      Peaks,   Fruit};
        Random random(static_cast<uint64_t>(number));
        // With nine subjects, 12 gives Shapes and both 0 and 9 give Sunset, but with different
        // seeds. The order and count of the list decide what a number shows: with a tenth subject,
        // 9 would no longer be a Sunset.
        kSubjects[static_cast<size_t>(number) % kSubjects.size()](art, random);
      });
  known = texture;
  return texture;
}

}  // namespace lf
