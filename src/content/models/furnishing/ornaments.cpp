/*
 * Draws plants, lamps, statues, cases and wall hangings from simple solids. Small helpers such as
 * Pot and Fronds are combined into several plants, and the functions get their colour, and in some
 * cases their size, from the look. Standing pieces rise from y 0, while the last group hangs on a
 * wall plane at z 0 and reaches toward -z. OrnamentPieces returns the table through which the
 * pieces are found.
 */
#include <algorithm>
#include <cmath>

#include "content/models/furnishing/piece.h"

// What dresses a room: plants, lamps, cases and things that hang on walls.
namespace lf::furnishing {
namespace {

void Pot(MeshBuilder& b, Color color) {
  b.Lathe({}, {{0.28f, 0}, {0.4f, 0.5f}, {0.45f, 0.5f}, {0.45f, 0.62f}, {0.34f, 0.62f}}, color, 8);
  // The soil lies 0.02 below the rim, and its radius of 0.36 passes under the rim's inner edge at
  // 0.34, which hides the seam.
  b.Disc({0, 0.6f, 0}, 0.36f, kMahogany, 8);
}

/// Arching leaves around a point.
void Fronds(MeshBuilder& b, Vec3 root, int count, float reach, float rise, Color color) {
  b.At({root}, [&] {
    b.Around(count, [&](int i) {
      // A leaf is four triangles around a raised spine. It starts at the root, is widest just past
      // half its reach, is highest at the spine and droops to 0.55 of the rise at the tip.
      const Vec3 left(-reach * 0.24f, rise * 0.8f, reach * 0.55f);
      const Vec3 right(-left.x, left.y, left.z);
      const Vec3 spine(0, rise, reach * 0.5f);
      const Vec3 tip(0, rise * 0.55f, reach);
      const Color shade = color.Shaded(i % 2 ? 1.12f : 0.95f);
      // The four triangles wind in the same direction, so the whole leaf faces one way; swapping
      // two corners would turn that part over.
      b.Triangle({}, left, spine, shade);
      b.Triangle({}, spine, right, shade);
      b.Triangle(left, tip, spine, shade);
      b.Triangle(spine, tip, right, shade);
    });
  });
}

void Plant(MeshBuilder& b, const Look& look) {
  Pot(b, look.color);
  Fronds(b, {0, 0.6f, 0}, 7, 0.85f, 0.45f, kLeaf.Shaded(0.9f));
  // Fewer, shorter and steeper leaves fill the middle, and 5 against 7 keeps the two tiers from
  // lining up.
  Fronds(b, {0, 0.65f, 0}, 5, 0.55f, 0.75f, kLime.Shaded(0.9f));
}

void Palm(MeshBuilder& b, const Look& look) {
  Pot(b, look.color);
  b.Rod({0, 0.6f, 0}, {0.08f, 1.9f, 0}, 0.12f, kOak, 5, 0.08f);
  // The crown starts at x 0.08 because the trunk leans that far, and 0.05 below the trunk's end so
  // that the leaves grow out of it.
  Fronds(b, {0.08f, 1.85f, 0}, 8, 1.2f, 0.3f, kLeaf);
}

void Fern(MeshBuilder& b, const Look& look) {
  Fronds(b, {0, 0.05f, 0}, 8, 1.15f, 0.5f, look.color.Shaded(0.85f));
  Fronds(b, {0, 0.1f, 0}, 5, 0.7f, 0.9f, look.color.Shaded(1.1f));
}

void Topiary(MeshBuilder& b, const Look& look) {
  b.Taper({}, {0.6f, 0.6f}, {0.8f, 0.8f}, 0.55f, look.color);
  b.Sphere({0, 0.98f, 0}, 0.5f, kForest.Shaded(1.2f), 7);
  b.Sphere({0, 1.62f, 0}, 0.32f, kLeaf, 6);
}

void FlowerBed(MeshBuilder& b, const Look& look) {
  const Vec2 size = look.size;
  b.Block({}, {size.x, 0.42f, size.y}, kCream, 0.05f);
  b.Block({0, 0.4f, 0}, {size.x - 0.2f, 0.22f, size.y - 0.2f}, kLeaf.Shaded(0.85f), 0.12f);
  Across(size.y - 0.3f, 0.6f, [&](float z, int row) {
    Across(size.x - 0.3f, 0.42f, [&](float x, int i) {
      // Odd flowers shift 0.1 back and even ones 0.1 forward. Adding the row to the index moves
      // the snow-coloured one, which is one in three, along by a place per row, so they run
      // diagonally.
      b.Dome({x, 0.62f, z + (i % 2 ? 0.1f : -0.1f)}, Vec3(0.17f), (i + row) % 3 ? look.color : kSnow, 5);
    });
  });
}

void FloorLamp(MeshBuilder& b, const Look& look) {
  b.Lathe({}, {{0.3f, 0}, {0.05f, 0.12f}, {0.05f, 1.5f}}, kBrass, 6);
  // Set after the stand so that only the shade and the disc closing its top glow.
  b.glow = 0.85f;
  b.Lathe({0, 1.4f, 0}, {{0.46f, 0}, {0.26f, 0.52f}}, look.color, 8);
  b.Disc({0, 1.9f, 0}, 0.27f, kSnow, 8);
}

void Candelabra(MeshBuilder& b, const Look& look) {
  b.Lathe({}, {{0.32f, 0}, {0.06f, 0.2f}, {0.1f, 0.8f}, {0.05f, 1.55f}}, look.color, 6);
  Candle(b, {0, 1.55f, 0});
  b.Around(4, [&](int) {
    b.Rod({0, 1.05f, 0}, {0.36f, 1.35f, 0}, 0.04f, look.color, 4);
    // Starts 0.02 below the arm's end at 1.35, so the candle joins it without a gap.
    Candle(b, {0.36f, 1.33f, 0});
  });
}

void Column(MeshBuilder& b, const Look& look) {
  b.Block({}, {1, 0.25f, 1}, look.color.Shaded(0.88f), 0.07f);
  b.Lathe({}, {{0.38f, 0.2f}, {0.33f, 1.75f}}, look.color, 8);
  b.Lathe({}, {{0.34f, 1.65f}, {0.47f, 1.85f}}, kBrass, 8);
  b.Block({0, 1.85f, 0}, {0.96f, 0.18f, 0.96f}, look.color, 0.07f);
}

void Rope(MeshBuilder& b, const Look& look) {
  // The number of spans is the length over 1.6, rounded, and at least 1, so a short rope does not
  // divide by zero below. A length of 3.2 gives 2 spans with a half of 0.8. The same 1.6 goes to
  // Across and has to change with this one.
  const float spans = std::max(std::round(look.size.x / 1.6f), 1.0f);
  const float half = look.size.x / spans / 2;
  const auto post = [&](float x) {
    b.Lathe({x, 0, 0}, {{0.2f, 0}, {0.05f, 0.1f}, {0.05f, 0.8f}, {0.12f, 0.9f}, {0, 1.02f}}, kGold, 6);
  };
  // Each span adds only the post at its right end, so the first post is placed separately; for 3.2
  // they stand at -1.6, 0 and 1.6.
  post(-look.size.x / 2);
  Across(look.size.x, 1.6f, [&](float x, int) {
    post(x + half);
    b.At({{x, 0, 0}}, [&] {
      b.Mirrored([&] { b.Rod({half, 0.8f, 0}, {half * 0.4f, 0.55f, 0}, 0.055f, look.color, 4); });
      // Reaches 0.42 of the half span where the slanting parts end at 0.4, so the pieces overlap
      // slightly at the bends.
      b.Rod({-half * 0.42f, 0.55f, 0}, {half * 0.42f, 0.55f, 0}, 0.055f, look.color, 4);
    });
  });
}

void DisplayCase(MeshBuilder& b, const Look& look) {
  const Vec2 size = look.size;
  b.Block({}, {size.x - 0.1f, 0.6f, size.y - 0.1f}, look.color);
  b.Block({0, 0.6f, 0}, {size.x, 0.1f, size.y}, look.color.Shaded(1.15f));
  // The frame moves nothing; it keeps the glow to the glass, so that the cloth and the gems are
  // drawn without it.
  b.At({}, [&] {
    b.glow = 0.55f;
    b.Block({0, 0.7f, 0}, {size.x - 0.16f, 0.26f, size.y - 0.16f}, kGlass, 0.06f);
  });
  Across(size.x - 0.3f, 0.6f, [&](float x, int i) {
    // The block's top is at 0.7 + 0.26 = 0.96, so the cloth lies 0.01 above it.
    b.Tile({x, 0.97f, 0}, {0.44f, size.y - 0.5f}, kNavy);
    b.Dome({x, 0.97f, 0}, {0.13f, 0.1f, 0.13f}, Assorted(i * 4 + 2), 5);
  });
}

void Urn(MeshBuilder& b, const Look& look) {
  b.smooth = true;
  b.Lathe({}, {{0.26f, 0}, {0.2f, 0.12f}, {0.44f, 0.55f}}, look.color);
  // The three profiles share their end points, (0.44, 0.55) and (0.46, 0.8). Move one and its
  // neighbour must follow, or the band comes loose from the body.
  b.Lathe({}, {{0.44f, 0.55f}, {0.46f, 0.8f}}, kSnow);
  b.Lathe({}, {{0.46f, 0.8f}, {0.18f, 1.1f}, {0.28f, 1.35f}, {0.2f, 1.35f}}, look.color);
  b.Disc({0, 1.33f, 0}, 0.22f, kInk, 10);
}

void LongcaseClock(MeshBuilder& b, const Look& look) {
  b.Block({}, {0.8f, 0.4f, 0.6f}, look.color, 0.06f);
  b.Block({}, {0.6f, 1.5f, 0.46f}, look.color);
  b.Block({0, 1.45f, 0}, {0.84f, 0.85f, 0.6f}, look.color, 0.18f);
  b.Panel({0, 0.92f, -0.24f}, {0.34f, 0.8f}, kInk);
  Wheel(b, {0, 0.72f, -0.25f}, 0.12f, 0.03f, kGold, 6);
  Wheel(b, {0, 1.8f, -0.3f}, 0.3f, 0.05f, kCream);
  // The hands are at -0.335 so that they stand in front of the dial.
  b.Panel({0, 1.89f, -0.335f}, {0.05f, 0.22f}, kInk);
  b.Panel({0.07f, 1.8f, -0.335f}, {0.17f, 0.05f}, kInk);
}

void Globe(MeshBuilder& b, const Look& look) {
  // The width serves as a uniform scale and size.y is not read: at 1.1 the ball's radius is 0.44 *
  // 1.1, about 0.48.
  b.At({.scale = Vec3(look.size.x)}, [&] {
    b.Lathe({}, {{0.38f, 0}, {0.08f, 0.15f}, {0.08f, 0.5f}}, kWalnut, 8);
    b.At({{0, 0.92f, 0}, {0, 0, 20}}, [&] {
      b.Sphere({}, 0.44f, look.color, 12);
      b.Around(5, [&](int i) {
        // Turns odd patches 45 degrees up from the ball's equator and even ones 5. A patch reaches
        // out to 0.35 + 0.11 = 0.46, only 0.02 beyond the ball, so just a shallow cap shows.
        b.At({.euler = {i % 2 ? -45 : -5, 0, 0}}, [&] {
          b.Ellipsoid({0, 0, 0.35f}, {0.2f, 0.17f + 0.02f * static_cast<float>(i), 0.11f}, kLime, 6);
        });
      });
      b.At({.euler = {90, 0, 0}}, [&] { b.Torus({}, 0.51f, 0.03f, kBrass, 14, 4); });
    });
  });
}

void Armour(MeshBuilder& b, const Look& look) {
  b.Block({}, {0.9f, 0.12f, 0.8f}, kMahogany);
  b.Mirrored([&] {
    b.Cone({0.16f, 0.12f, 0}, 0.13f, 0.15f, 0.65f, kSteel, 6);
    b.Sphere({0.38f, 1.27f, 0}, 0.18f, kSilver, 5);
  });
  b.Lathe({0, 0.7f, 0}, {{0.34f, 0}, {0.24f, 0.18f}, {0.35f, 0.55f}, {0.12f, 0.74f}}, kSilver, 8);
  b.Lathe({0, 1.42f, 0}, {{0.22f, 0}, {0.24f, 0.28f}, {0, 0.46f}}, kSilver, 8);
  b.Block({0, 1.58f, -0.2f}, {0.28f, 0.07f, 0.08f}, kInk);
  b.Ellipsoid({0, 1.95f, 0.08f}, {0.08f, 0.16f, 0.24f}, look.color, 5);
  // The outline is drawn in x and y and given its thickness along z, which puts the shield in
  // front of the body on the -x side.
  b.Extrude({{-0.52f, 1.15f}, {0, 1.15f}, {0, 0.75f}, {-0.26f, 0.48f}, {-0.52f, 0.75f}}, -0.42f, -0.35f,
            look.color);
  b.Rod({0.48f, 0.1f, -0.2f}, {0.48f, 2.05f, -0.2f}, 0.035f, kWalnut, 4);
  b.Lathe({0.48f, 2, -0.2f}, {{0, 0}, {0.1f, 0.1f}, {0, 0.4f}}, kSilver, 4);
}

void Flag(MeshBuilder& b, const Look& look) {
  b.Lathe({}, {{0.26f, 0}, {0.04f, 0.14f}, {0.04f, 2.4f}, {0.1f, 2.48f}, {0, 2.6f}}, kBrass, 6);
  b.At({{0, 1.55f, 0}, {12, 0, -8}}, [&] {
    b.Block({0.5f, 0, 0}, {1, 0.75f, 0.05f}, look.color);
    // Slightly longer and 0.02 thicker than the cloth, so the stripe shows on both faces.
    b.Block({0.5f, 0.27f, 0}, {1.01f, 0.2f, 0.07f}, kSnow);
  });
}

void Fountain(MeshBuilder& b, const Look& look) {
  // The shapes are drawn for a width of 4, the basin having a radius of 2, and scaled from there;
  // a width of 2 halves the height as well.
  b.At({.scale = Vec3(look.size.x / 4)}, [&] {
    b.Lathe({}, {{2, 0}, {2, 0.42f}, {1.92f, 0.5f}, {1.7f, 0.5f}, {1.66f, 0.3f}}, look.color, 16);
    b.Lathe({}, {{0.45f, 0.3f}, {0.22f, 0.8f}, {0.95f, 1.15f}, {0.95f, 1.25f}, {0.8f, 1.25f}}, look.color,
            12);
    b.Lathe({}, {{0.16f, 1.2f}, {0.12f, 1.6f}, {0.45f, 1.8f}, {0, 1.8f}}, look.color, 8);
    b.glow = 0.5f;
    // The water covers the basin's inner lip at 0.3, and its edge at 1.7 runs into the sloping
    // wall, so no gap shows.
    b.Disc({0, 0.34f, 0}, 1.7f, kWater);
    b.Ring({0, 0.35f, 0}, 1.2f, 1.3f, kGlass, 16);
    b.Disc({0, 1.22f, 0}, 0.82f, kWater, 12);
    b.Lathe({0, 1.8f, 0}, {{0.06f, 0}, {0.2f, 0.45f}, {0, 0.6f}}, kGlass, 6);
    b.Around(6, [&](int) { b.Rod({0.92f, 1.2f, 0}, {1.25f, 0.35f, 0}, 0.05f, kGlass, 4, 0.09f); });
  });
}

// These hang on the wall face at their origin.

void Poster(MeshBuilder& b, const Look& look) {
  // Centred at -0.05 and 0.1 deep, the frame has its back exactly on the wall. Picture and shapes
  // follow at -0.11 and -0.12, each in front of the one before.
  b.Block({0, 0.5f, -0.05f}, {1.3f, 0.76f, 0.1f}, kCharcoal);
  b.Panel({0, 0.88f, -0.11f}, {1.16f, 0.64f}, kCream);
  b.Triangle({-0.5f, 0.6f, -0.12f}, {-0.12f, 1.12f, -0.12f}, {0.3f, 0.6f, -0.12f}, look.color);
  Wheel(b, {0.32f, 1, -0.12f}, 0.14f, 0.01f, kOrange, 8);
}

void Sconce(MeshBuilder& b, const Look& look) {
  b.Block({0, 0.7f, -0.08f}, {0.16f, 0.3f, 0.16f}, kBrass);
  b.Glowing([&] { b.Sphere({0, 1.12f, -0.24f}, 0.2f, look.color, 6); });
}

void Banner(MeshBuilder& b, const Look& look) {
  b.Rod({-0.6f, 1.75f, -0.2f}, {0.6f, 1.75f, -0.2f}, 0.05f, kGold, 5);
  b.Extrude({{-0.48f, 1.75f}, {0.48f, 1.75f}, {0.48f, 0.5f}, {0, 0.2f}, {-0.48f, 0.5f}}, -0.2f, -0.15f,
            look.color);
  // Lies 0.01 in front of the cloth, whose front is at -0.2.
  b.Quad({0, 0.75f, -0.21f}, {-0.24f, 1.1f, -0.21f}, {0, 1.45f, -0.21f}, {0.24f, 1.1f, -0.21f}, kGold);
}

// The three wall pieces at the end set no size and are not solid. Flower bed, rope, display case,
// globe and fountain read the size; changing it for another piece leaves its shape as it is.
constexpr Piece kPieces[] = {
    {"plant", Plant, {kTerracotta, {0.9f, 0.9f}}, Solid::Round},
    {"palm", Palm, {kCream, {0.9f, 0.9f}}, Solid::Round},
    {"fern", Fern, {kLeaf, {1, 1}}, Solid::Round},
    {"topiary", Topiary, {kCream, {0.9f, 0.9f}}, Solid::Round},
    {"flower bed", FlowerBed, {kPink, {2.4f, 0.9f}}},
    {"floor lamp", FloorLamp, {kLamplight, {0.6f, 0.6f}}, Solid::Round, 3},
    {"candelabra", Candelabra, {kBrass, {0.6f, 0.6f}}, Solid::Round, 3},
    {"column", Column, {kCream, {1, 1}}, Solid::Round},
    {"rope", Rope, {kRed, {3.2f, 0.3f}}},
    {"display case", DisplayCase, {kWalnut, {2.4f, 1}}},
    {"urn", Urn, {kBlue, {0.9f, 0.9f}}, Solid::Round},
    {"clock", LongcaseClock, {kMahogany, {0.85f, 0.6f}}},
    {"globe", Globe, {kBlue, {1.1f, 1.1f}}, Solid::Round},
    {"armour", Armour, {kRed, {1, 0.8f}}},
    {"flag", Flag, {kBlue, {0.5f, 0.5f}}, Solid::Round},
    {"fountain", Fountain, {kCream, {4, 4}}, Solid::Round},
    {"poster", Poster, {kTeal}, Solid::No},
    {"sconce", Sconce, {kLamplight}, Solid::No, 2.8f},
    {"banner", Banner, {kWine}, Solid::No},
};

}  // namespace

// The span refers to the static table above, so nothing is copied.
std::span<const Piece> OrnamentPieces() { return kPieces; }

}  // namespace lf::furnishing
