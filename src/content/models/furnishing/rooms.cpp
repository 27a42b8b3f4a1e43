/*
 * Builds the furniture and goods for indoor rooms, and lists them in kPieces with default looks,
 * colliders and light. Recipes build on one another: the coffee table and dining table start from
 * Table, the shop counter and bar from Counter, and both kinds of shelf from Shelves. Across, from
 * the shared parts, repeats cushions, doors and bottles to suit the width. Items that stand on
 * something use a fixed height worked out from the part below, so changing a height means moving
 * what rests on it. Thin layers are set about 0.01 or less apart so that the upper one shows.
 */
#include <algorithm>
#include <cmath>

#include "content/models/furnishing/piece.h"

// What any room has: things to walk, sit, work and keep things on.
namespace lf::furnishing {
namespace {

void Rug(MeshBuilder& b, const Look& look) {
  const Vec2 size = look.size;
  // The layers rise by 0.004 each, so the later, smaller tile covers the one beneath instead of
  // sharing its plane. The insets leave a dark border of 0.15 and a pale line of 0.1.
  b.Tile({0, 0.012f, 0}, size, look.color.Shaded(0.8f));
  b.Tile({0, 0.016f, 0}, size - 0.3f, Lerp(look.color, kCream, 0.7f));
  b.Tile({0, 0.02f, 0}, size - 0.5f, look.color);
  // Turned by 45 degrees, the motif spans about 0.51 of the short side, so it stays within the
  // rug.
  const float motif = std::min(size.x, size.y) * 0.36f;
  // Turns the row of motifs along the longer side, so the code inside can lay them along x. A 4 by
  // 3 rug gets one motif; a 6 by 2 rug gets three.
  b.At({.euler = {0, size.x > size.y ? 0 : 90, 0}}, [&] {
    Across(std::max(size.x, size.y) - 0.8f, motif * 2.2f, [&](float x, int) {
      b.At({{x, 0, 0}, {0, 45, 0}}, [&] {
        b.Tile({0, 0.024f, 0}, Vec2(motif), Lerp(look.color, kCream, 0.3f));
        b.Tile({0, 0.028f, 0}, Vec2(motif * 0.55f), look.color.Shaded(0.8f));
      });
    });
  });
}

void RoundRug(MeshBuilder& b, const Look& look) {
  const float radius = look.size.x / 2;
  // The rings and the disc share one height because each begins where the next ends and none
  // overlap. The radius comes from size.x alone.
  b.Ring({0, 0.016f, 0}, radius - 0.15f, radius, look.color.Shaded(0.8f));
  b.Ring({0, 0.016f, 0}, radius - 0.28f, radius - 0.15f, Lerp(look.color, kCream, 0.7f));
  b.Disc({0, 0.016f, 0}, radius - 0.28f, look.color, 24);
  b.Around(8, [&](int i) {
    // Long and short rays alternate: with radius 2 they reach 1.44 and 1.
    const float reach = radius * (i % 2 ? 0.5f : 0.72f);
    b.Quad({0, 0.024f, 0}, {-radius * 0.1f, 0.024f, radius * 0.25f}, {0, 0.024f, reach},
           {radius * 0.1f, 0.024f, radius * 0.25f}, Lerp(look.color, kCream, i % 2 ? 0.25f : 0.45f));
  });
}

void Bench(MeshBuilder& b, const Look& look) {
  Legs(b, look.size - 0.2f, 0.35f, kWalnut, 0.16f);
  b.Block({0, 0.3f, 0}, {look.size.x, 0.1f, look.size.y}, kWalnut);
  // Repeats the count that Across works out from the same width and step, so the cushions meet
  // without gaps. Keep the 0.8 the same in both: a bench of 3 gets four cushions of 0.75.
  const float cushions = std::max(std::round(look.size.x / 0.8f), 1.0f);
  Across(look.size.x, 0.8f, [&](float x, int) {
    b.Block({x, 0.4f, 0}, {look.size.x / cushions, 0.18f, look.size.y}, look.color, 0.08f);
  });
}

void Sofa(MeshBuilder& b, const Look& look) {
  // Leaves 0.3 at each end for the arms. The seat width then matches the steps of the Across
  // below: a sofa of 2.6 has two seats of 1, and the armchair of 1.4 has one of 0.8.
  const float inner = look.size.x - 0.6f;
  const float seat = inner / std::max(std::round(inner), 1.0f);
  b.Block({}, {look.size.x - 0.1f, 0.35f, 1.05f}, look.color.Shaded(0.7f));
  b.Block({0, 0.3f, 0.4f}, {look.size.x, 0.8f, 0.36f}, look.color.Shaded(0.9f), 0.13f);
  Across(inner, 1, [&](float x, int) {
    b.Block({x, 0.35f, -0.15f}, {seat, 0.24f, 0.82f}, look.color.Shaded(1.08f), 0.09f);
  });
  b.Mirrored([&] {
    b.Block({inner / 2 + 0.15f, 0.2f, -0.05f}, {0.32f, 0.62f, 1.05f}, look.color.Shaded(0.9f), 0.12f);
  });
  b.At({{-inner / 2 + 0.32f, 0.6f, 0.02f}, {25, 20, 0}}, [&] {
    b.Block({}, {0.46f, 0.42f, 0.18f}, kCream, 0.07f);
  });
}

void Stool(MeshBuilder& b, const Look& look) {
  b.Lathe({}, {{0.26f, 0}, {0.06f, 0.1f}, {0.06f, 0.6f}}, kSteel, 6);
  b.Lathe({0, 0.58f, 0}, {{0.33f, 0}, {0.33f, 0.1f}, {0.25f, 0.17f}, {0, 0.17f}}, look.color, 8);
}

void Table(MeshBuilder& b, const Look& look) {
  // The legs stand 0.1 in from the edges and run 0.02 up into the top, which closes the seam. The
  // top's surface is at 0.92, on which the dining table relies.
  Legs(b, look.size - 0.2f, 0.8f, look.color.Shaded(0.75f), 0.16f);
  b.Block({0, 0.78f, 0}, {look.size.x, 0.14f, look.size.y}, look.color, 0.05f);
}

void Book(MeshBuilder& b, Vec3 base, float yaw, Color color) {
  b.At({base, {0, yaw, 0}}, [&] {
    b.Block({}, {0.36f, 0.08f, 0.46f}, kCream);
    b.Tile({0, 0.09f, 0}, {0.4f, 0.5f}, color);
  });
}

void CoffeeTable(MeshBuilder& b, const Look& look) {
  // Only the height is squashed: 0.92 * 0.55 puts the surface at about 0.51. The book, bowl and
  // fruit are added outside the scaling, so they keep their shape but need their own heights.
  b.At({.scale = {1, 0.55f, 1}}, [&] { Table(b, look); });
  Book(b, {-0.35f, 0.51f, 0}, 20, kTeal);
  b.Cone({0.4f, 0.5f, 0.05f}, 0.14f, 0.26f, 0.12f, kSnow, 8);
  b.Sphere({0.4f, 0.68f, 0.05f}, 0.14f, kOrange, 5);
}

void CafeTable(MeshBuilder& b, const Look& look) {
  b.Lathe({}, {{0.72f, 0.35f}, {0.68f, 0.85f}, {0, 0.85f}}, kSnow, 12);
  b.Lathe({}, {{0.3f, 0}, {0.1f, 0.4f}}, kWalnut, 6);
  Candle(b, {0, 0.85f, 0.1f});
  b.Mirrored([&] {
    b.Disc({0.4f, 0.87f, 0}, 0.18f, kSky, 8);
    // The chair is turned a quarter to face along x, and Mirrored supplies the one opposite.
    b.At({{0.98f, 0, 0}, {0, 90, 0}}, [&] { Chair(b, look); });
  });
}

void DiningTable(MeshBuilder& b, const Look& look) {
  // The size includes the chairs: 0.65 of the depth on either side is theirs, so it must be more
  // than 1.3. The default 5 by 2.8 leaves a top of 5 by 1.5.
  const Vec2 top = look.size - Vec2(0, 1.3f);
  Table(b, {kMahogany, top});
  b.Tile({0, 0.93f, 0}, {top.x, top.y * 0.3f}, look.color);
  Across(top.x, 1.2f, [&](float x, int i) {
    // Candles stand at even places and coloured bowls at odd ones.
    i % 2 ? b.Dome({x, 0.93f, 0}, {0.26f, 0.26f, 0.2f}, Assorted(i), 6) : Candle(b, {x, 0.93f, 0});
    for (const float side : {-1.0f, 1.0f}) {
      b.Disc({x, 0.94f, side * top.y * 0.32f}, 0.2f, kSnow, 8);
      // A chair faces -z by itself, so the one at +z keeps yaw 0 and the one at -z gets 180; both
      // then look at the table.
      b.At({{x, 0, side * (top.y / 2 + 0.25f)}, {0, 90 - 90 * side, 0}}, [&] { Chair(b, look); });
    }
  });
}

void Desk(MeshBuilder& b, const Look& look) {
  // The desk moves back to make room for the chair within the same collider. The chair isn't
  // turned, so it faces the desk from the +z side.
  b.At({{0, 0, -0.35f}}, [&] {
    b.Block({}, {2.2f, 0.8f, 0.9f}, look.color.Shaded(0.8f));
    b.Block({0, 0.8f, 0}, {2.4f, 0.12f, 1.1f}, look.color, 0.04f);
    b.Tile({0, 0.93f, 0.1f}, {1, 0.66f}, kForest);
    b.At({{0.05f, 0.94f, 0.1f}, {0, 12, 0}}, [&] { b.Tile({}, {0.36f, 0.46f}, kSnow); });
    Book(b, {0.85f, 0.92f, 0}, -15, kRed);
    b.Lathe({-0.85f, 0.92f, 0}, {{0.16f, 0}, {0.04f, 0.06f}, {0.04f, 0.4f}}, kBrass, 6);
    b.Glowing([&] { b.Dome({-0.85f, 1.25f, 0}, {0.28f, 0.2f, 0.2f}, Rgb(0x7BE39A), 6); });
  });
  b.At({{0, 0, 0.5f}}, [&] { Chair(b, {kWine}); });
}

void Counter(MeshBuilder& b, const Look& look) {
  const Vec2 size = look.size;
  b.Block({}, {size.x - 0.16f, 0.95f, size.y - 0.16f}, look.color);
  // The surface ends at 1.08, the height at which ShopCounter and Bar set their goods.
  b.Block({0, 0.95f, 0}, {size.x, 0.13f, size.y}, kCream, 0.05f);
  Across(size.x - 0.3f, 1, [&](float x, int) {
    // The body is 0.08 smaller on each side than the top, so this lies 0.01 before its front face
    // and under the overhang.
    b.Panel({x, 0.5f, 0.07f - size.y / 2}, {0.7f, 0.55f}, look.color.Shaded(0.78f));
  });
}

void ShopCounter(MeshBuilder& b, const Look& look) {
  Counter(b, look);
  const float end = look.size.x / 2 - 0.6f;
  b.Taper({end, 1.08f, 0}, {0.7f, 0.62f}, {0.7f, 0.3f}, 0.36f, kSlate);
  b.Glowing([&] { b.Block({end, 1.44f, 0}, {0.46f, 0.18f, 0.1f}, kLime); });
  b.Dome({0, 1.08f, -0.1f}, {0.15f, 0.16f, 0.15f}, kGold, 6);
  Book(b, {-end, 1.08f, 0}, 75, kBlue);
}

void Bar(MeshBuilder& b, const Look& look) {
  Counter(b, look);
  Across(look.size.x - 0.4f, 0.55f, [&](float x, int i) {
    // Leaves every fourth place empty, so the row looks used. At the default width of 5 there are
    // eight places and six bottles.
    if (i % 4 == 3) return;
    b.Lathe({x, 1.08f, i % 2 ? 0.2f : 0.05f}, {{0.15f, 0}, {0.15f, 0.36f}, {0.05f, 0.5f}, {0.05f, 0.72f}},
            Assorted(i), 5);
  });
}

/// Open at the front, and stepped so that every shelf shows from above.
void Shelves(MeshBuilder& b, const Look& look, float step,
             const std::function<void(Vec3 base, int index)>& item) {
  const Vec2 size = look.size;
  b.Block({0, 0, size.y / 2 - 0.05f}, {size.x, 1.7f, 0.1f}, look.color.Shaded(0.7f));
  b.Mirrored([&] { b.Block({size.x / 2 - 0.05f, 0, 0}, {0.12f, 1.15f, size.y}, look.color); });
  for (int shelf = 0; shelf < 3; ++shelf) {
    const float height = 0.2f + 0.5f * static_cast<float>(shelf);
    // Each shelf is shallower than the one below but ends flush at the back. With a depth of 0.9
    // they measure 0.9, 0.67 and 0.43, at heights 0.2, 0.7 and 1.2.
    const float depth = size.y * (1 - 0.26f * static_cast<float>(shelf));
    b.Block({0, height - 0.1f, (size.y - depth) / 2}, {size.x - 0.04f, 0.1f, depth}, look.color);
    Across(size.x - 0.3f, step, [&](float x, int i) {
      // Sets the item 0.18 behind the shelf's front edge, where the shelf above doesn't cover it.
      // The index starts 5 further on for each shelf, so colours and shapes don't line up in
      // columns.
      item({x, height, size.y / 2 - depth + 0.18f}, i * 2 + shelf * 5);
    });
  }
}

void Bookshelf(MeshBuilder& b, const Look& look) {
  Shelves(b, look, 0.26f, [&](Vec3 base, int i) {
    b.Block(base, {0.22f, 0.28f + 0.04f * static_cast<float>(i % 3), 0.28f}, Assorted(i).Shaded(0.9f));
  });
}

void GoodsShelf(MeshBuilder& b, const Look& look) {
  Shelves(b, look, 0.55f, [&](Vec3 base, int i) {
    // Every third index is a box. The rest share one profile, whose upper radius makes a narrow
    // bottle at remainder 1 and a wide jar at remainder 2.
    if (i % 3 == 0) return b.Block(base, {0.4f, 0.3f, 0.3f}, Assorted(i + i / 3));
    b.Lathe(base, {{0.1f, 0}, {0.19f, 0.16f}, {i % 3 == 1 ? 0.07f : 0.17f, 0.34f}, {0, 0.34f}}, Assorted(i),
            5);
  });
}

void Cabinet(MeshBuilder& b, const Look& look) {
  const Vec2 size = look.size;
  b.Block({}, {size.x - 0.1f, 1, size.y - 0.1f}, look.color.Shaded(0.85f));
  b.Block({0, 1, 0}, {size.x, 0.1f, size.y}, look.color, 0.04f);
  Across(size.x - 0.2f, 0.8f, [&](float x, int) {
    for (const float y : {0.3f, 0.72f}) {
      // The body's front is at 0.05 - size.y / 2, so door and handle lie 0.01 and 0.02 before it.
      b.Panel({x, y, 0.04f - size.y / 2}, {0.66f, 0.32f}, look.color.Shaded(1.15f));
      b.Panel({x, y, 0.03f - size.y / 2}, {0.16f, 0.08f}, kGold);
    }
  });
  Book(b, {size.x / 4, 1.1f, 0}, 70, kWine);
  b.Lathe({-size.x / 4, 1.1f, 0}, {{0.1f, 0}, {0.2f, 0.2f}, {0.08f, 0.42f}, {0.12f, 0.5f}}, kSky, 6);
}

void Lockers(MeshBuilder& b, const Look& look) {
  b.Block({}, {look.size.x, 1.6f, look.size.y}, look.color.Shaded(0.8f), 0.05f);
  // The default width of 2.5 gives four columns of three doors.
  Across(look.size.x - 0.1f, 0.6f, [&](float x, int) {
    for (const float y : {0.3f, 0.78f, 1.26f}) {
      b.Panel({x, y, -0.01f - look.size.y / 2}, {0.5f, 0.4f}, look.color.Shaded(1.15f));
      b.Panel({x, y, -0.02f - look.size.y / 2}, {0.16f, 0.08f}, kInk);
    }
  });
}

// Built at a fixed size, so a map that changes the size moves only the collider.
void Safe(MeshBuilder& b, const Look& look) {
  b.Block({}, {1.3f, 1.4f, 1.1f}, look.color, 0.12f);
  b.Block({0, 0.16f, -0.55f}, {1, 1, 0.1f}, look.color.Shaded(1.25f));
  Wheel(b, {0.1f, 0.7f, -0.62f}, 0.24f, 0.12f, kSilver);
  b.Block({-0.32f, 0.5f, -0.62f}, {0.08f, 0.4f, 0.1f}, kGold);
}

void Crate(MeshBuilder& b, const Look& look) {
  b.Block({}, {1, 0.96f, 1}, look.color.Shaded(0.85f));
  // The corner posts reach 1.02, just above the slats that end at 1, and frame them.
  Legs(b, {1.1f, 1.1f}, 1.02f, look.color, 0.18f);
  for (const float z : {-0.34f, 0.0f, 0.34f})
    b.Block({0, 0.94f, z}, {1.04f, 0.06f, 0.28f}, look.color.Shaded(1.05f));
  b.Panel({0, 0.5f, -0.51f}, {0.4f, 0.28f}, kCream);
}

void Crates(MeshBuilder& b, const Look& look) {
  b.At({{-0.58f, 0, 0}}, [&] { Crate(b, look); });
  // Turned and darkened a little so that the two lower crates don't look alike. Crate reads no
  // size, so leaving it out does no harm.
  b.At({{0.58f, 0, 0.03f}, {0, 6, 0}}, [&] { Crate(b, {look.color.Shaded(0.88f)}); });
  b.At({{-0.2f, 1, 0}, {0, -18, 0}, Vec3(0.72f)}, [&] { Crate(b, look); });
}

void Barrel(MeshBuilder& b, const Look& look) {
  b.Lathe({}, {{0.4f, 0}, {0.5f, 0.35f}, {0.5f, 0.7f}, {0.41f, 1.05f}}, look.color);
  b.Disc({0, 1.04f, 0}, 0.42f, kCharcoal, 10);
  b.Disc({0, 1.06f, 0}, 0.34f, look.color.Shaded(1.15f), 10);
  // The hoops are 0.015 wider than the barrel's belly, or they would vanish into it.
  for (const float y : {0.28f, 0.68f}) b.Lathe({0, y, 0}, {{0.515f, 0}, {0.515f, 0.09f}}, kCharcoal);
}

void Bed(MeshBuilder& b, const Look& look) {
  b.Block({}, {2.4f, 0.35f, 3}, kWalnut);
  b.Block({0, 0, 1.45f}, {2.5f, 1.3f, 0.2f}, kWalnut, 0.08f);
  b.Block({0, 0.35f, 0}, {2.25f, 0.28f, 2.8f}, kSnow, 0.1f);
  b.Block({0, 0.3f, -0.5f}, {2.36f, 0.4f, 1.9f}, look.color, 0.12f);
  // The folded sheet is 0.04 higher and a little wider than the blanket, so it shows on top of it.
  // Pillows and headboard are at +z.
  b.Block({0, 0.3f, 0.35f}, {2.4f, 0.44f, 0.36f}, Lerp(look.color, kSnow, 0.6f), 0.1f);
  b.Mirrored([&] { b.Block({0.55f, 0.62f, 0.98f}, {0.85f, 0.2f, 0.55f}, kCream, 0.1f); });
}

void Fireplace(MeshBuilder& b, const Look& look) {
  b.Block({0, 0, -0.1f}, {2.8f, 0.12f, 1.1f}, look.color.Shaded(0.8f));
  b.Block({0, 0, 0.25f}, {2.4f, 1.45f, 0.4f}, look.color);
  b.Block({0, 1.45f, 0.2f}, {2.7f, 0.16f, 0.55f}, kWalnut, 0.05f);
  b.Panel({0, 0.6f, 0.04f}, {1.5f, 0.96f}, kInk);
  b.Rod({-0.55f, 0.22f, -0.3f}, {0.55f, 0.22f, -0.2f}, 0.12f, kMahogany);
  b.Mirrored([&] { Candle(b, {1, 1.61f, 0.2f}); });
  // The glow applies to what is added from here on, so the flames come last, after the stone and
  // the mantelpiece.
  b.glow = 1;
  b.Lathe({0, 0.2f, -0.22f}, {{0.2f, 0}, {0.3f, 0.2f}, {0, 0.8f}}, kYellow, 5);
  b.Mirrored([&] { b.Lathe({0.36f, 0.2f, -0.16f}, {{0.15f, 0}, {0.22f, 0.14f}, {0, 0.55f}}, kOrange, 5); });
}

void Piano(MeshBuilder& b, const Look& look) {
  const std::vector<Vec2> body{{-1.1f, -0.8f}, {-1.1f, 1.1f}, {-0.8f, 1.45f}, {-0.2f, 1.45f},
                               {0.15f, 1.1f},  {0.35f, 0.4f}, {1.1f, 0},      {1.1f, -0.8f}};
  for (const Vec3& leg : {Vec3(-0.9f, 0, -0.7f), Vec3(0.9f, 0, -0.7f), Vec3(-0.5f, 0, 1.1f)})
    b.Block(leg, {0.18f, 0.7f, 0.18f}, look.color);
  b.Prism(body, 0.65f, 1.05f, look.color);
  // A smaller copy of the outline, 0.02 above the body, leaves a rim of the case showing around
  // the brass.
  b.At({{0, 0, 0.05f}, {}, {0.86f, 1, 0.84f}}, [&] { b.Prism(body, 1, 1.07f, kBrass); });
  // Props the lid open about its left edge. The outer At puts the hinge at x = -1.1 and tilts; the
  // inner one shifts the outline by 1.1, so its left edge lies on the hinge and stays put while
  // the right edge, 2.2 away, rises by about 1.35.
  b.At({{-1.1f, 1.08f, 0}, {0, 0, 38}}, [&] {
    b.At({{1.1f, 0, 0.15f}, {}, {1, 1, 0.85f}}, [&] { b.Prism(body, 0, 0.06f, look.color.Shaded(1.15f)); });
  });
  b.Block({0, 0.65f, -1}, {2.1f, 0.2f, 0.42f}, kSnow);
  Across(1.9f, 0.19f, [&](float x, int i) {
    // Skipping places 2 and 6 of the ten groups the black keys.
    if (i % 4 != 2) b.Tile({x, 0.86f, -0.93f}, {0.09f, 0.24f}, kInk);
  });
}

// The size is the collider's too, so for recipes that don't read it, such as Bed and Piano, it has
// to match the mesh by hand. A glowing part doesn't bring light with it: the dining table has
// candles but no light radius. The armchair is a Sofa narrow enough for one seat.
constexpr Piece kPieces[] = {
    {"rug", Rug, {kWine, {4, 3}}, Solid::No},
    {"round rug", RoundRug, {kTeal, {4, 4}}, Solid::No},
    {"bench", Bench, {kRed, {2.4f, 0.8f}}},
    {"sofa", Sofa, {kTeal, {2.6f, 1.15f}}},
    {"armchair", Sofa, {kWine, {1.4f, 1.15f}}},
    {"chair", Chair, {kRed, {0.75f, 0.8f}}},
    {"stool", Stool, {kRed, {0.6f, 0.6f}}, Solid::Round},
    {"table", Table, {kOak, {2.4f, 1.2f}}},
    {"coffee table", CoffeeTable, {kOak, {1.7f, 0.95f}}},
    {"cafe table", CafeTable, {kRed, {2.7f, 1.4f}}, Solid::Box, 2},
    {"dining table", DiningTable, {kWine, {5, 2.8f}}},
    {"desk", Desk, {kWalnut, {2.4f, 1.8f}}, Solid::Box, 2.2f},
    {"counter", Counter, {kWalnut, {4, 1}}},
    {"shop counter", ShopCounter, {kWalnut, {4, 1}}},
    {"bar", Bar, {kMahogany, {5, 1}}},
    {"bookshelf", Bookshelf, {kWalnut, {2.6f, 0.9f}}},
    {"goods shelf", GoodsShelf, {kOak, {3, 0.9f}}},
    {"cabinet", Cabinet, {kOak, {1.9f, 0.85f}}},
    {"lockers", Lockers, {kSteel, {2.5f, 0.7f}}},
    {"safe", Safe, {kForest, {1.3f, 1.2f}}},
    {"crate", Crate, {kPine, {1.1f, 1.1f}}},
    {"crates", Crates, {kPine, {2.3f, 1.2f}}},
    {"barrel", Barrel, {kOak, {1, 1}}, Solid::Round},
    {"bed", Bed, {kBlue, {2.5f, 3.1f}}},
    {"fireplace", Fireplace, {kStone, {2.8f, 1}}, Solid::Box, 3.6f},
    {"piano", Piano, {kCharcoal, {2.3f, 2.7f}}},
};

}  // namespace

std::span<const Piece> RoomPieces() { return kPieces; }

}  // namespace lf::furnishing
