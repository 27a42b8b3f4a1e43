/*
 * Holds the parts that recipes share: even spacing, legs, a colour cycle and a few small objects,
 * all added to the caller's MeshBuilder in its current space.
 */
#include "content/models/furnishing/piece.h"

#include <algorithm>
#include <cmath>

namespace lf::furnishing {

void Across(float width, float step, const std::function<void(float, int)>& place) {
  // At least one step is made, so a zero or negative width still calls place once, at 0. The step
  // must be above zero. Width 3 with step 0.8 rounds 3.75 to 4 and gives -1.125, -0.375, 0.375 and
  // 1.125.
  const float count = std::max(std::round(width / step), 1.0f);
  for (int i = 0; i < static_cast<int>(count); ++i)
    place(((static_cast<float>(i) + 0.5f) / count - 0.5f) * width, i);
}

void Legs(MeshBuilder& b, Vec2 size, float height, Color color, float thickness) {
  // Taking off the thickness first keeps the outer faces of the legs flush with the given size.
  const Vec2 corner = (size - thickness) * 0.5f;
  b.Mirrored([&] {
    for (const float z : {-corner.y, corner.y})
      b.Block({corner.x, 0, z}, {thickness, height, thickness}, color);
  });
}

Color Assorted(int index) {
  static constexpr Color kColors[] = {kRed, kTeal, kYellow, kBlue, kOrange, kLeaf, kPurple, kCream, kPink};
  // The colours repeat after nine, and abs lets a negative index work too.
  return kColors[static_cast<size_t>(std::abs(index)) % std::size(kColors)];
}

void Jewel(MeshBuilder& b, Vec3 point, float radius, Color color) {
  b.At({point, {}, Vec3(radius)}, [&] {
    b.glow = 0.35f;
    // The profile is drawn for radius 1 and scaled by At, so a jewel is 1.4 radii tall.
    b.Lathe({}, {{0, 0}, {1, 1}, {0.6f, 1.4f}, {0, 1.4f}}, color, radius > 0.3f ? 8 : 5);
  });
}

void Candle(MeshBuilder& b, Vec3 base) {
  b.Block(base, {0.09f, 0.26f, 0.09f}, kCream);
  b.Glowing([&] { b.Lathe(base + kUp * 0.27f, {{0, 0}, {0.08f, 0.07f}, {0, 0.24f}}, kYellow, 4); });
}

void Wheel(MeshBuilder& b, Vec3 centre, float radius, float thickness, Color color, int sides) {
  b.Rod(centre - kForward * (thickness / 2), centre + kForward * (thickness / 2), radius, color, sides);
}

void Chair(MeshBuilder& b, const Look& look) {
  // Only the colour is read, so callers may pass a look without a size.
  b.Block({}, {0.56f, 0.4f, 0.56f}, kWalnut.Shaded(0.8f));
  b.Block({0, 0.38f, 0}, {0.72f, 0.16f, 0.72f}, look.color, 0.06f);
  b.Block({0, 0.4f, 0.33f}, {0.72f, 0.72f, 0.16f}, look.color.Shaded(0.85f), 0.06f);
}

}  // namespace lf::furnishing
