/*
 * Builds the exhibits of a fossil hall, the machines of a mint and the furnishings of a palace,
 * and lists them in kPieces. Most recipes use fixed measurements, and just a few, such as DigPit
 * and CoinBelt, follow the look's size. SandBed and Gear are parts shared within these recipes.
 * Glow and smooth are settings on the builder that affect the parts added afterwards, so they are
 * set late or inside an At.
 */
#include <cmath>

#include "content/models/furnishing/piece.h"

// The fossil hall, the mint and the palace.
namespace lf::furnishing {
namespace {

void SandBed(MeshBuilder& b, Vec2 size) {
  b.Block({}, {size.x, 0.3f, size.y}, kWalnut, 0.06f);
  // Lies 0.01 above the box and 0.2 in from its edges, so the wood shows as a rim.
  b.Tile({0, 0.31f, 0}, size - 0.4f, Rgb(0xB98452));
}

void Dinosaur(MeshBuilder& b, const Look& look) {
  const Color bone = look.color;
  // The bed's size is written out, not read from the look; it equals the one in kPieces and both
  // must change together.
  SandBed(b, {9, 3.4f});
  // Runs from the neck at -x to the tip of the tail at +x. Skull, ribs and hips are placed by hand
  // to meet these points.
  const Vec3 spine[] = {{-2.7f, 3.5f, 0},    {-2.1f, 3, 0},      {-1.4f, 2.85f, 0},  {-0.7f, 2.85f, 0},
                        {0, 2.75f, 0},       {0.7f, 2.55f, 0},   {1.6f, 2.2f, 0.1f}, {2.5f, 1.8f, 0.1f},
                        {3.4f, 1.5f, -0.2f}, {4.2f, 1.5f, -0.7f}};
  // Stops one short because each bone joins a point to the next. The girth falls from 0.22 to
  // 0.076 over the nine bones, and a spike sized by it stands at each joint.
  for (size_t i = 0; i + 1 < std::size(spine); ++i) {
    const float girth = 0.22f - 0.018f * static_cast<float>(i);
    b.Rod(spine[i], spine[i + 1], girth, bone, 5, girth * 0.7f);
    b.Lathe(spine[i + 1], {{girth, 0}, {0, girth * 2.6f}}, bone, 4);
  }
  for (const float side : {-1.0f, 1.0f}) {
    Across(2, 0.4f, [&](float x, int) {
      // The middle rib is the deepest. The five lie at x from -0.8 to 0.8 before the shift, and
      // the outer ones have a depth of 0.76.
      const float depth = 1 - std::abs(x) * 0.3f;
      const Vec3 bend(x - 0.9f, 2.4f, side * 0.75f * depth);
      b.Rod({x - 0.9f, 2.85f, 0}, bend, 0.08f, bone, 4);
      b.Rod(bend, {x - 0.85f, 2.4f - depth * 0.8f, side * 0.45f}, 0.08f, bone, 4, 0.03f);
    });
    // Adding side to x puts one leg ahead of the other, as in a stride: the knees are at -0.2 and
    // 0.4.
    const Vec3 knee(0.1f + side * 0.3f, 1.5f, side * 0.8f);
    const Vec3 heel(0.9f + side * 0.4f, 0.5f, side * 0.8f);
    b.Rod({0.7f, 2.5f, side * 0.3f}, knee, 0.3f, bone, 5, 0.17f);
    b.Rod(knee, heel, 0.19f, bone, 5, 0.12f);
    for (const float toe : {-0.3f, 0.0f, 0.3f})
      b.Rod(heel, heel + Vec3(-0.8f, -0.15f, toe), 0.12f, bone, 4, 0.03f);
    b.Rod({-1.9f, 2.6f, side * 0.3f}, {-2.4f, 2, side * 0.55f}, 0.08f, bone, 4);
  }
  b.At({{-2.7f, 3.6f, 0}, {0, -18, -6}}, [&] {
    b.Box({-0.35f, 0.1f, 0}, {1, 0.9f, 0.9f}, bone, 0.2f);
    b.Box({-1.15f, 0, 0}, {1.1f, 0.55f, 0.68f}, bone, 0.15f);
    // One wheel makes both eyes: it is 0.93 thick and the skull 0.9 wide, so it shows a little on
    // either side.
    Wheel(b, {-0.45f, 0.22f, 0}, 0.18f, 0.93f, kMahogany, 6);
    Across(1, 0.25f, [&](float x, int) {
      b.Rod({x - 1.15f, -0.2f, -0.26f}, {x - 1.15f, -0.55f, -0.26f}, 0.08f, kSnow, 4, 0);
    });
    // The origin is at the back of the jaw and the box reaches forward from it, so the tilt swings
    // the mouth open as on a hinge.
    b.At({{-0.1f, -0.4f, 0}, {0, 0, 24}}, [&] { b.Box({-0.7f, 0, 0}, {1.45f, 0.22f, 0.62f}, bone, 0.07f); });
  });
}

void DigPit(MeshBuilder& b, const Look& look) {
  SandBed(b, look.size);
  // The skeleton scales with the length of the bed: 3.6 gives a spine from -1.08 to 1.08. Ribs get
  // shorter towards both ends.
  const float half = look.size.x * 0.3f;
  b.Rod({-half, 0.35f, 0}, {half, 0.35f, 0.1f}, 0.08f, look.color, 4);
  b.Dome({-half - 0.2f, 0.3f, 0}, {0.42f, 0.28f, 0.3f}, look.color, 6);
  Across(half * 1.3f, 0.32f, [&](float x, int) {
    const float reach = 0.6f - std::abs(x) * 0.35f;
    for (const float side : {-1.0f, 1.0f})
      b.Rod({x, 0.38f, 0.05f}, {x + 0.2f, 0.33f, side * reach}, 0.06f, look.color, 4);
  });
}

void Ammonite(MeshBuilder& b, const Look& look) {
  b.Taper({}, {1.7f, 1.3f}, {1.4f, 0.9f}, 0.45f, kSlate);
  b.At({{0, 1, 0}, {40, 0, 0}}, [&] {
    for (int i = 0; i < 13; ++i) {
      // Distance from the middle and size of the balls shrink by the same factor, so the spiral
      // keeps its proportions. The first ball is 0.66 out with radius 0.36; the thirteenth is 0.14
      // out with radius 0.08, nearly one and a half turns later.
      const float growth = std::pow(0.88f, static_cast<float>(i));
      const float angle = 0.75f * static_cast<float>(i) - 1;
      b.Sphere(Vec3(std::cos(angle), std::sin(angle), 0) * 0.66f * growth, 0.36f * growth,
               look.color.Shaded(i % 2 ? 0.85f : 1), 5);
    }
  });
}

void Nest(MeshBuilder& b, const Look& look) {
  b.Torus({0, 0.18f, 0}, 0.7f, 0.24f, kWalnut, 9, 4);
  b.Disc({0, 0.15f, 0}, 0.6f, kMahogany, 9);
  b.smooth = true;
  b.Around(3, [&](int i) {
    // Mixes in a quarter of a bright colour, so the eggs differ but keep the look's tone.
    b.Ellipsoid({0.3f, 0.5f, 0}, {0.28f, 0.42f, 0.28f}, Lerp(look.color, Assorted(i + 1), 0.25f));
  });
}

void Volcano(MeshBuilder& b, const Look& look) {
  b.Lathe({}, {{1.5f, 0}, {1.5f, 0.3f}, {1.35f, 0.3f}}, kForest, 9);
  // The last point turns down and inwards to form a crater, which the glowing dome fills.
  b.Lathe({}, {{1.36f, 0.3f}, {0.75f, 0.9f}, {0.45f, 1.7f}, {0.33f, 1.62f}}, look.color, 9);
  b.glow = 1;
  b.Dome({0, 1.6f, 0}, {0.38f, 0.25f, 0.38f}, kYellow, 6);
  b.Around(4, [&](int i) {
    b.Rod({0.2f, 1.7f, 0.35f}, {0.42f, i % 2 ? 0.9f : 1.1f, 0.62f}, 0.13f, kOrange, 4, 0.05f);
  });
}

void Gear(MeshBuilder& b, Vec3 centre, float radius, Color color) {
  // Tips the gear so that its axle runs along z. Inside, the teeth can be spread around the y
  // axis.
  b.At({centre, {-90, 0, 0}}, [&] {
    b.Cylinder({0, -0.12f, 0}, radius, 0.24f, color, 12);
    b.Cylinder({}, radius * 0.3f, 0.25f, kCharcoal, 6);
    // Centred on the rim, so half of each tooth, a fifth of the radius, sticks out.
    b.Around(10, [&](int) { b.Box({0, 0, radius}, {radius * 0.3f, 0.22f, radius * 0.4f}, color); });
  });
}

void CoinPress(MeshBuilder& b, const Look& look) {
  b.Block({}, {5, 0.5f, 3}, kCharcoal, 0.12f);
  b.Mirrored([&] { b.Block({1.6f, 0.5f, 0.4f}, {0.9f, 2.6f, 1.5f}, look.color, 0.12f); });
  b.Block({0, 2.9f, 0.5f}, {4.3f, 0.8f, 1.4f}, look.color, 0.2f);
  // The screw runs from the ram through the beam up to the wheel at 4.2, and overlaps each of them
  // so that no gap shows.
  b.Cylinder({0, 2, 0.2f}, 0.3f, 2.3f, kSilver, 8);
  b.Cylinder({0, 1.7f, 0.2f}, 0.85f, 0.45f, kSteel, 12);
  b.Torus({0, 4.2f, 0.3f}, 1.1f, 0.13f, kRed, 14);
  // Moves the origin to the wheel's middle first, as the spokes are spread around the origin.
  b.At({{0, 4.2f, 0.3f}}, [&] { b.Around(4, [&](int) { b.Rod({}, {1.1f, 0, 0}, 0.08f, kRed, 4); }); });
  b.Cylinder({0, 0.5f, -0.3f}, 1.05f, 0.3f, kSlate, 12);
  // Moves nothing; it encloses the glow, which is meant for the hot disc and not for the gears
  // that follow.
  b.At({}, [&] {
    b.glow = 0.7f;
    b.Cylinder({0, 0.8f, -0.3f}, 0.85f, 0.14f, kOrange, 14);
  });
  Gear(b, {-1.75f, 2.1f, -0.5f}, 0.85f, kBrass);
  Gear(b, {1.75f, 1.5f, -0.5f}, 0.6f, kCopper);
}

void Furnace(MeshBuilder& b, const Look& look) {
  b.Block({0, 0, 0.2f}, {2.6f, 1.6f, 1.6f}, look.color, 0.25f);
  b.Cone({0, 1.6f, 0.4f}, 0.6f, 0.36f, 1.3f, kCharcoal, 8);
  b.Block({0, 0, -0.75f}, {1.7f, 0.35f, 0.55f}, kCharcoal);
  // Mouth and embers come last so that brick and chimney don't glow. The body's front is at -0.6,
  // and each panel lies 0.01 further out than the surface behind it.
  b.glow = 1;
  b.Panel({0, 0.8f, -0.61f}, {1.4f, 0.8f}, kOrange);
  b.Panel({0, 0.65f, -0.62f}, {1, 0.45f}, kYellow);
  b.Tile({0, 0.36f, -0.78f}, {1.4f, 0.32f}, kYellow);
}

void CoinBelt(MeshBuilder& b, const Look& look) {
  b.Block({}, {look.size.x, 0.7f, look.size.y}, look.color, 0.08f);
  b.Tile({0, 0.71f, 0}, look.size - 0.28f, kCharcoal);
  Across(look.size.x - 0.4f, 0.7f, [&](float x, int i) {
    // Places 0, 3 and 6 are silver, so the default belt carries three silver coins and five copper
    // ones.
    b.Lathe({x, 0.71f, 0}, {{0.27f, 0}, {0.27f, 0.08f}, {0, 0.08f}}, i % 3 ? kCopper : kSilver, 8);
  });
}

void Vat(MeshBuilder& b, const Look& look) {
  // The profile goes over the rim and down inside to 0.9, where the glowing surface at 0.92 closes
  // the opening.
  b.Lathe({}, {{0.6f, 0}, {0.9f, 0.5f}, {0.9f, 1.05f}, {0.72f, 1.05f}, {0.7f, 0.9f}}, kCharcoal);
  b.glow = 1;
  b.Disc({0, 0.92f, 0}, 0.72f, look.color, 10);
  b.Disc({0.1f, 0.93f, 0}, 0.4f, kYellow, 7);
}

void Scales(MeshBuilder& b, const Look& look) {
  b.Block({}, {2, 0.5f, 1}, kWalnut, 0.06f);
  b.Lathe({0, 0.5f, 0}, {{0.25f, 0}, {0.06f, 0.2f}, {0.06f, 1.3f}, {0, 1.5f}}, look.color, 6);
  b.Rod({-0.72f, 1.7f, 0}, {0.72f, 1.7f, 0}, 0.05f, look.color, 4);
  b.Mirrored([&] {
    // The rod ends at 0.9, inside the pan, which reaches from 0.8 to 0.92.
    b.Rod({0.7f, 1.7f, 0}, {0.7f, 0.9f, 0}, 0.025f, look.color, 4);
    b.Cone({0.7f, 0.8f, 0}, 0.15f, 0.36f, 0.12f, look.color, 8);
  });
}

void Throne(MeshBuilder& b, const Look& look) {
  b.Block({}, {7, 0.25f, 4}, kSnow, 0.05f);
  b.Block({0, 0.25f, 0.4f}, {5.4f, 0.25f, 3.2f}, kCream, 0.05f);
  // The carpet is two blocks, one for each step. Both stand 0.02 above their step and 0.02 before
  // its front edge, so the carpet seems to run down over the stairs.
  b.Block({0, 0, -1.2f}, {2.2f, 0.27f, 1.64f}, look.color);
  b.Block({0, 0.25f, 0.2f}, {2.2f, 0.27f, 2.84f}, look.color);
  Across(5, 0.5f, [&](float x, int i) {
    // The folds are tallest in the middle, 3.5 against 2.7 at the ends, and alternate in shade so
    // that they can be told apart.
    b.Cone({x, 0.5f, 1.7f}, 0.33f, 0.28f, 3.6f - std::abs(x) * 0.4f, kPurple.Shaded(i % 2 ? 0.7f : 0.85f), 5);
  });
  // From here the parts are measured from the top of the dais at 0.5, so the throne can be moved
  // as a whole.
  b.At({{0, 0.5f, 0.5f}}, [&] {
    b.Block({}, {1.9f, 0.6f, 1.4f}, kGold, 0.08f);
    b.Block({0, 0.6f, -0.05f}, {1.4f, 0.25f, 1.2f}, look.color, 0.1f);
    b.Extrude({{-0.95f, 0.5f},
               {-1.05f, 2.7f},
               {-0.5f, 2.35f},
               {0, 3.1f},
               {0.5f, 2.35f},
               {1.05f, 2.7f},
               {0.95f, 0.5f}},
              0.5f, 0.75f, kGold);
    b.Block({0, 0.8f, 0.45f}, {1.35f, 1.4f, 0.2f}, look.color, 0.08f);
    Jewel(b, {0, 2.35f, 0.42f}, 0.22f, kSky);
    b.Mirrored([&] {
      b.Block({0.85f, 0.6f, 0}, {0.28f, 0.6f, 1.3f}, kGold, 0.08f);
      b.Sphere({0.85f, 1.3f, -0.55f}, 0.2f, kGold, 6);
    });
  });
}

void Cannon(MeshBuilder& b, const Look& look) {
  b.Block({0, 0.2f, 0.2f}, {0.7f, 0.4f, 1.5f}, look.color);
  b.Mirrored([&] { b.Rod({0.38f, 0.45f, -0.1f}, {0.55f, 0.45f, -0.1f}, 0.45f, kWalnut, 10); });
  b.Sphere({0, 0.72f, 0.55f}, 0.32f, kCharcoal, 7);
  // Starts at the same point and radius as the ball at the breech, then rises and narrows to the
  // muzzle at -z.
  b.Rod({0, 0.72f, 0.55f}, {0, 1.1f, -1}, 0.32f, kCharcoal, 8, 0.22f);
}

// The third argument of a light is its radius and needs Solid written out before it. Sizes of
// fixed recipes repeat their measurements, such as 5 by 3 for the coin press, to keep the collider
// on the mesh.
constexpr Piece kPieces[] = {
    {"dinosaur", Dinosaur, {kBone, {9, 3.4f}}},
    {"dig pit", DigPit, {kBone, {3.6f, 2.2f}}},
    {"ammonite", Ammonite, {kPine, {1.7f, 1.3f}}},
    {"nest", Nest, {kCream, {1.8f, 1.8f}}, Solid::Round},
    {"volcano", Volcano, {kWalnut, {3, 3}}, Solid::Round, 3.5f},
    {"coin press", CoinPress, {kForest, {5, 3}}, Solid::Box, 4},
    {"furnace", Furnace, {kTerracotta, {2.6f, 2}}, Solid::Box, 3.8f},
    {"coin belt", CoinBelt, {kYellow, {6, 1.1f}}},
    {"vat", Vat, {kOrange, {1.8f, 1.8f}}, Solid::Round, 3},
    {"scales", Scales, {kBrass, {2, 1}}},
    {"throne", Throne, {kRed, {7, 4}}, Solid::Box, 4},
    {"cannon", Cannon, {kRed, {1.1f, 2}}},
};

}  // namespace

std::span<const Piece> CapitalPieces() { return kPieces; }

}  // namespace lf::furnishing
