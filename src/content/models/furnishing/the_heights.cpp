/*
 * Builds furnishing models, one function to a model, and lists them in a constant table that
 * HeightsPieces hands out. A recipe appends shapes to the MeshBuilder it is given and usually
 * takes its main colour from the Look; a few also stretch or repeat parts by look.size, while the
 * rest have their dimensions written in. Smoothing and glow are switches on the builder, so they
 * are set ahead of the shapes they are meant for and the order of calls matters. Flat details sit
 * slightly in front of or above what is behind them, so that two surfaces do not share a plane.
 * The front of a piece is toward -z.
 */
#include <cmath>

#include "content/models/furnishing/piece.h"

// The villa, the embassy, the casino, the observatory and the museum of modern art.
namespace lf::furnishing {
namespace {

// The parts run into each other to hide the joins: the dark tip of the beak starts at x = -1.52,
// inside the pale part that ends at -1.55. The one eye is on the -z side, which is the front.
void Flamingo(MeshBuilder& b, const Look& look) {
  b.smooth = true;
  b.Torus({0, 0.3f, 0}, 0.9f, 0.38f, look.color, 14, 7);
  b.Capsule({-0.95f, 0.4f, 0}, {-0.85f, 1.7f, 0}, 0.22f, look.color);
  b.Sphere({-1, 1.85f, 0}, 0.36f, look.color);
  b.Rod({-1.25f, 1.85f, 0}, {-1.55f, 1.7f, 0}, 0.2f, kSnow, 6, 0.15f);
  b.Rod({-1.52f, 1.72f, 0}, {-1.7f, 1.4f, 0}, 0.16f, kInk, 6, 0);
  b.Sphere({-1.05f, 2, -0.29f}, 0.07f, kInk, 4);
  b.Rod({1, 0.45f, 0}, {1.6f, 1, 0}, 0.3f, look.color.Shaded(0.9f), 6, 0);
}

void Lounger(MeshBuilder& b, const Look& look) {
  Legs(b, {0.8f, 1.9f}, 0.25f, kSnow);
  // The strips start at z = 0 and run to `length`, so the local origin is the hinge. The seat
  // covers z = -1.05 to 0.3, and the backrest starts at 0.3 and tilts about that same line without
  // opening a gap.
  const auto cushion = [&](float length) {
    Across(0.9f, 0.3f, [&](float x, int i) {
      b.Block({x, 0, length / 2}, {0.3f, 0.14f, length}, i % 2 ? kSnow : look.color);
    });
  };
  b.At({{0, 0.25f, -1.05f}}, [&] { cushion(1.35f); });
  b.At({{0, 0.25f, 0.3f}, {-35, 0, 0}}, [&] { cushion(0.9f); });
}

void Parasol(MeshBuilder& b, const Look& look) {
  b.Lathe({}, {{0.3f, 0}, {0.05f, 0.15f}, {0.05f, 2.6f}}, kSnow, 6);
  // Eight panels share the apex. At 1.2 from the pole an eighth of a turn is 2 * 1.2 * tan(22.5°)
  // = 0.99 wide, so the half width of 0.5 just closes the canopy; another panel count needs
  // another width.
  b.Around(8, [&](int i) {
    b.Triangle({0.5f, 2.1f, -1.2f}, {-0.5f, 2.1f, -1.2f}, {0, 2.55f, 0}, i % 2 ? kSnow : look.color);
  });
}

void WideScreen(MeshBuilder& b, const Look& look) {
  b.Block({}, {3.2f, 0.4f, 0.8f}, look.color, 0.05f);
  b.Mirrored([&] { b.Block({1.4f, 0.4f, 0}, {0.35f, 0.8f, 0.4f}, kCharcoal, 0.04f); });
  b.At({{0, 0.45f, 0}, {12, 0, 0}}, [&] {
    b.Block({}, {2.3f, 1.35f, 0.1f}, kInk);
    b.glow = 1;
    // The layers step toward the viewer: the screen's face is at -0.05, purple at -0.06, the
    // yellow wheel at -0.065 and teal at -0.07. Teal therefore covers the wheel wherever the two
    // overlap.
    b.Panel({0, 0.68f, -0.06f}, {2.14f, 1.18f}, kPurple);
    b.Panel({0, 0.3f, -0.07f}, {2.14f, 0.42f}, kTeal);
    Wheel(b, {0.3f, 0.8f, -0.065f}, 0.3f, 0.005f, kYellow);
  });
}

void FloorStar(MeshBuilder& b, const Look& look) {
  std::vector<Vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = kPi / 5 * static_cast<float>(i);
    // Even points are tips and odd points are notches, 36 degrees apart. For a size of 3 the tips
    // lie 1.5 out and the notches 0.63, so point 0 is (0, 1.5) and point 1 is about (0.37, 0.51).
    points.push_back(Vec2(std::sin(angle), std::cos(angle)) * look.size.x * (i % 2 ? 0.21f : 0.5f));
  }
  b.Prism(points, 0, 0.032f, look.color);
}

void SummitTable(MeshBuilder& b, const Look& look) {
  // The profile leaves a hole of radius 1.4 in the middle of the table. The green disc below is
  // 1.42 across the radius, so its edge is buried in the inner wall.
  b.Lathe({}, {{2.3f, 0}, {2.3f, 0.75f}, {2.5f, 0.75f}, {2.5f, 0.9f}, {1.4f, 0.9f}, {1.4f, 0}}, kOak, 20);
  b.Disc({0, 0.3f, 0}, 1.42f, kLeaf, 20);
  b.Around(10, [&](int i) {
    b.At({{0, 0, 2.75f}}, [&] { Chair(b, look); });
    b.Tile({0, 0.91f, 2.15f}, {0.5f, 0.38f}, kSnow);
    b.Block({0, 0.9f, 1.65f}, {0.04f, 0.6f, 0.04f}, kSilver);
    // The flag is centred 0.2 to the side and is 0.4 wide, so one edge lies on the pole. Its top
    // is 1.38 + 0.12 = 1.5, the height at which the pole ends.
    b.Box({0.2f, 1.38f, 1.65f}, {0.4f, 0.24f, 0.08f}, Assorted(i));
  });
}

void Roulette(MeshBuilder& b, const Look& look) {
  constexpr int kPockets = 22;
  b.Lathe({}, {{2.2f, 0}, {2.6f, 0.7f}, {2.6f, 0.95f}, {2.3f, 1}, {1.95f, 0.7f}}, look.color, kPockets);
  b.Around(kPockets, [&](int i) {
    // Pocket 0 is green and the others alternate, with odd ones red. The count has to stay even,
    // or the last pocket and pocket 1 would no longer both be red beside the green one.
    const Color color = i == 0 ? kLeaf : (i % 2 ? kRed : kInk);
    // The widths depend on kPockets: a wedge of 1/22 turn has a half width of 2 * tan(180° / 22) =
    // 0.288 at radius 2 and 0.173 at radius 1.2, so 0.285 and 0.17 fill it with a hair to spare.
    b.Quad({-0.285f, 0.74f, -2}, {-0.17f, 0.7f, -1.2f}, {0.17f, 0.7f, -1.2f}, {0.285f, 0.74f, -2}, color);
    b.Tile({0, 0.75f, -1.78f}, {0.14f, 0.18f}, kSnow);
    b.Glowing([&] { b.Dome({0, 0.97f, -2.43f}, Vec3(0.1f), kLamplight, 4); });
  });
  b.Lathe({}, {{1.25f, 0.68f}, {1.2f, 0.78f}, {0.3f, 1}}, kPine, kPockets);
  b.Lathe({}, {{0.35f, 0.95f}, {0.12f, 1.2f}, {0.12f, 1.6f}, {0.22f, 1.72f}, {0, 1.9f}}, kGold, 8);
  b.Around(4, [&](int) { b.Capsule({0, 1.5f, 0}, {0.55f, 1.5f, 0.55f}, 0.08f, kGold, 5); });
  b.Sphere({1, 0.88f, -1.05f}, 0.17f, kSnow, 6);
}

// Stacks `count` chips upward from `base`, each 0.35 of the radius thick. Bands alternate from
// `color`, and the top face is `color` too, so an odd count makes the last band match its top. The
// callers here pass odd counts. A count of zero would still draw the top disc and its ring.
void Chips(MeshBuilder& b, Vec3 base, float radius, int count, Color color) {
  const float thickness = radius * 0.35f;
  for (int i = 0; i < count; ++i) {
    b.Lathe(base + kUp * thickness * static_cast<float>(i), {{radius, 0}, {radius, thickness}},
            i % 2 ? kSnow : color, 8);
  }
  const Vec3 top = base + kUp * thickness * static_cast<float>(count);
  b.Disc(top, radius, color, 8);
  b.Ring(top + kUp * 0.01f, radius * 0.5f, radius * 0.65f, kSnow, 8);
}

void CardTable(MeshBuilder& b, const Look& look) {
  // The stretch along x makes the round table oval. It ends with this block, so the cards and
  // chips placed afterwards keep their proportions.
  b.At({.scale = {1.5f, 1, 1}}, [&] {
    b.Lathe({}, {{0.5f, 0}, {0.5f, 0.6f}, {1, 0.7f}, {1, 0.88f}, {0.85f, 0.9f}, {0.83f, 0.84f}}, kMahogany,
            14);
    b.Disc({0, 0.85f, 0}, 0.85f, look.color, 14);
  });
  Across(1.3f, 0.33f, [&](float x, int i) {
    b.Tile({x, 0.86f, -0.25f}, {0.26f, 0.38f}, kSnow);
    b.Disc({x, 0.87f, -0.25f}, 0.07f, i % 2 ? kRed : kInk, 4);
    // Place 1 gets no chips, even places get one and the other odd places three. The factor of 1.4
    // spreads the stacks wider than the cards they belong to.
    if (i != 1) Chips(b, {x * 1.4f, 0.85f, 0.3f}, 0.13f, 1 + 2 * (i % 2), Assorted(i));
  });
}

void GiantChips(MeshBuilder& b, const Look&) {
  // The stacks are 3, 5 and 7 chips high. A chip is 0.44 * 0.35 = 0.154 thick, so the tallest
  // reaches about 1.08.
  b.Around(3, [&](int i) { Chips(b, {0.5f, 0, 0}, 0.44f, 3 + 2 * i, Assorted(i * 3)); });
}

void SlotMachines(MeshBuilder& b, const Look& look) {
  Across(look.size.x, 1.15f, [&](float x, int i) {
    b.At({{x, 0, 0}}, [&] {
      b.Block({0, 0, -0.05f}, {0.95f, 0.75f, 0.85f}, kCharcoal, 0.05f);
      b.Taper({0, 0.75f, 0.1f}, {0.95f, 0.7f}, {0.95f, 0.36f}, 0.85f, i % 2 ? look.color : kPurple);
      b.Rod({0.5f, 0.8f, 0}, {0.54f, 1.4f, -0.2f}, 0.035f, kSilver, 4);
      b.glow = 1;
      b.Dome({0, 1.6f, 0.1f}, {0.36f, 0.28f, 0.15f}, kYellow, 6);
      b.At({{0, 1.15f, -0.19f}, {11, 0, 0}}, [&] {
        b.Panel({}, {0.8f, 0.42f}, kSnow);
        Across(0.75f, 0.25f, [&](float reel, int k) {
          // Multiplying the indices varies the reels between machines: machine 0 shows Assorted(0)
          // on all its reels, while machine 1 steps through 0, 1, 2 and so on.
          b.Panel({reel, 0, -0.01f}, {0.15f, 0.2f}, Assorted(i * k));
        });
      });
    });
  });
}

void GiantDie(MeshBuilder& b, const Look& look) {
  b.Box({0, 0.65f, 0}, Vec3(1.3f), look.color, 0.13f);
  b.Disc({0, 1.31f, 0}, 0.12f, kSnow, 8);
  // Each turn adds one corner pip to the top, making five with the centre one. It also puts two
  // diagonal pips on a side, at heights 0.35 and 0.95, and a middle one on odd sides, so the sides
  // alternate between two and three.
  b.Around(4, [&](int i) {
    b.Disc({0.3f, 1.31f, 0.3f}, 0.12f, kSnow, 8);
    for (const float t : {-0.3f, 0.3f}) Wheel(b, {t, 0.65f + t, -0.65f}, 0.12f, 0.02f, kSnow, 6);
    if (i % 2) Wheel(b, {0, 0.65f, -0.65f}, 0.12f, 0.02f, kSnow, 6);
  });
}

void Telescope(MeshBuilder& b, const Look& look) {
  // The recipe is drawn for a footprint 5 wide, matching the base radius of 2.5, and everything
  // scales with look.size.x, height included. A size of 2.5 would halve the whole telescope.
  b.At({.scale = Vec3(look.size.x / 5)}, [&] {
    b.Lathe({}, {{2.5f, 0}, {2.5f, 0.25f}, {2, 0.25f}, {2, 0.5f}, {0, 0.5f}}, kSteel, 16);
    b.Cone({0, 0.5f, 0}, 1.2f, 0.8f, 0.7f, kSlate, 12);
    b.At({.euler = {0, 62, 0}}, [&] {
      b.Mirrored([&] {
        b.Taper({1, 1, 0}, {0.3f, 1.5f}, {0.3f, 0.6f}, 1.7f, kNavy);
        b.Rod({0.8f, 2.4f, 0}, {1.25f, 2.4f, 0}, 0.4f, kBrass, 10);
      });
      b.At({{0, 2.4f, 0}, {52, 0, 0}}, [&] {
        b.smooth = true;
        b.Lathe({}, {{0, -2.3f}, {0.18f, -2.3f}, {0.18f, -1.7f}, {0.62f, -1.5f}}, kBrass, 12);
        b.Lathe({}, {{0.62f, -1.5f}, {0.85f, 2.6f}}, look.color, 12);
        // The collars widen with the tube, to radius 0.849 at y = 0.7 and 0.975 at 2.5. Their
        // inner radius of 0.7 stays inside the tube wall, which hides the join. The lens at 2.85
        // is recessed 0.1 below the front collar's rim at 2.95.
        for (const float y : {0.7f, 2.5f})
          b.Lathe({0, y, 0}, {{0.7f, 0}, {0.8f + y * 0.07f, 0}, {0.8f + y * 0.07f, 0.45f}, {0.7f, 0.45f}},
                  kBrass, 12);
        b.Rod({0.5f, -0.6f, -0.75f}, {0.55f, 1.2f, -0.85f}, 0.14f, kRed);
        b.Glowing([&] { b.Disc({0, 2.85f, 0}, 0.8f, kSky, 12); });
      });
    });
  });
}

void Orrery(MeshBuilder& b, const Look& look) {
  b.Lathe({}, {{0.7f, 0}, {0.2f, 0.3f}, {0.1f, 1.3f}}, look.color, 8);
  for (int planet = 0; planet < 3; ++planet) {
    // The orbits are 0.7, 1.03 and 1.36. The planets on them stand at yaws of 70, 210 and 350
    // degrees, which keeps them from lining up.
    const float orbit = 0.7f + 0.33f * static_cast<float>(planet);
    b.Ring({0, 1.2f, 0}, orbit - 0.035f, orbit + 0.035f, look.color, 16);
    b.Sphere(FromYaw(140 * static_cast<float>(planet) + 70) * kForward * orbit + kUp * 1.3f,
             0.15f + 0.04f * static_cast<float>(planet), Assorted(planet * 3), 6);
  }
  b.Glowing([&] { b.Sphere({0, 1.5f, 0}, 0.4f, kYellow); });
}

void Planet(MeshBuilder& b, const Look& look) {
  b.Lathe({}, {{0.6f, 0}, {0.1f, 0.2f}, {0.08f, 0.8f}}, kSteel, 8);
  b.smooth = true;
  b.glow = 0.2f;
  b.Sphere({0, 1.35f, 0}, 0.72f, look.color, 12);
  // The ring starts at 0.9 and the sphere ends at 0.72, which leaves a visible gap all round.
  b.At({{0, 1.35f, 0}, {8, 0, 20}}, [&] { b.Ring({}, 0.9f, 1.2f, kCream, 18); });
}

void Rocket(MeshBuilder& b, const Look& look) {
  b.Cylinder({}, 1.1f, 0.2f, kSlate, 10);
  b.smooth = true;
  b.Lathe({}, {{0.3f, 0.4f}, {0.58f, 1.1f}, {0.62f, 1.9f}, {0.48f, 2.6f}}, kSnow);
  // The nose starts at exactly the point where the hull ends, radius 0.48 at height 2.6, so the
  // colour changes without a seam. Move both together.
  b.Lathe({}, {{0.48f, 2.6f}, {0.28f, 3.1f}, {0, 3.5f}}, look.color);
  Wheel(b, {0, 1.95f, -0.57f}, 0.24f, 0.12f, kSky, 8);
  b.Around(3, [&](int) {
    // The inner edge of a fin lies inside the hull, so it looks attached. Its lowest corner, at
    // 0.2, rests on top of the pad, while the hull itself starts at 0.4.
    b.Extrude({{0.4f, 0.7f}, {0.5f, 1.5f}, {1, 0.8f}, {1, 0.2f}}, -0.05f, 0.05f, look.color);
  });
}

void Console(MeshBuilder& b, const Look& look) {
  b.Block({}, {look.size.x, 0.8f, look.size.y}, look.color, 0.08f);
  Across(look.size.x - 0.2f, 1, [&](float x, int i) {
    b.At({{x, 0.8f, 0.15f}, {20, 0, 0}}, [&] {
      b.Block({}, {0.88f, 0.68f, 0.12f}, kInk);
      b.Glowing([&] { b.Panel({0, 0.35f, -0.07f}, {0.74f, 0.52f}, i % 2 ? kLime : kSky); });
    });
    b.Glowing([&] {
      Across(0.8f, 0.2f, [&](float key, int k) {
        // The keys are not inside the screen's tilted frame, so the screen's x is added by hand.
        // Using i + k starts each row of keys one colour further on.
        b.Tile({x + key, 0.81f, -0.22f}, {0.12f, 0.14f}, Assorted(i + k));
      });
    });
  });
}

void DroppedIceCream(MeshBuilder& b, const Look& look) {
  b.smooth = true;
  b.Dome({}, {2.2f, 0.16f, 2.1f}, look.color, 12);
  b.Around(5, [&](int i) { b.Dome({1.8f, 0, 0.2f}, {0.55f, 0.14f, i % 2 ? 0.4f : 0.65f}, look.color); });
  b.Dome({}, {1.5f, 1.3f, 1.5f}, look.color, 12);
  b.At({{0.1f, 0.9f, 0}, {0, 0, -28}}, [&] {
    b.Sphere({0, 0.5f, 0}, 1.15f, Rgb(0xA8F0CB), 12);
    b.smooth = false;
    // Each band is 0.6 tall and starts where the last one stopped, but slightly wider: band 0
    // narrows from 1.08 to 0.84 and band 1 starts at 0.864, which makes a small lip. Band 4 closes
    // to radius 0 at y = 4.
    for (int band = 0; band < 5; ++band) {
      const float t = static_cast<float>(band) / 5;
      b.Lathe({0, 1 + 3 * t, 0}, {{1.08f * (1 - t), 0}, {1.05f * (0.8f - t), 0.6f}},
              band % 2 ? kOak.Shaded(1.15f) : kPine);
    }
  });
  b.Sphere({-1.3f, 0.5f, -1.1f}, 0.36f, kRed);
}

void TumblingCubes(MeshBuilder& b, const Look& look) {
  b.Box({0, 0.55f, 0}, {1.3f, 1.1f, 1.3f}, look.color, 0.06f);
  b.At({{0.1f, 1.55f, 0}, {0, 35, 12}}, [&] { b.Box({}, Vec3(0.85f), kYellow, 0.05f); });
  b.At({{-0.1f, 2.35f, 0}, {40, 10, 40}}, [&] { b.Box({}, Vec3(0.55f), kRed, 0.04f); });
}

void LinkedHoops(MeshBuilder& b, const Look& look) {
  b.Block({}, {2.2f, 0.15f, 1.2f}, kCharcoal, 0.05f);
  b.smooth = true;
  b.At({{-0.4f, 0.95f, 0}, {-65, 15, 0}}, [&] { b.Torus({}, 0.7f, 0.17f, look.color, 14, 6); });
  b.At({{0.45f, 1.15f, 0}, {25, 0, 25}}, [&] { b.Torus({}, 0.65f, 0.17f, kTeal, 14, 6); });
}

void NeonZigzag(MeshBuilder& b, const Look& look) {
  b.Block({}, {look.size.x, 0.15f, look.size.y}, kCharcoal);
  b.glow = 1;
  Across(look.size.x - 0.3f, 0.5f, [&](float x, int i) {
    // The lean is half the spacing of 0.5, so neighbouring rods meet: an even rod at x has its
    // foot at x + 0.25, and so does the odd rod at x + 0.5. The tops of the next pair meet
    // likewise.
    const float lean = i % 2 ? 0.25f : -0.25f;
    b.Rod({x - lean, 0.15f, 0}, {x + lean, 1.6f, 0.2f}, 0.08f,
          Lerp(look.color, kSky, Clamp01(x / look.size.x + 0.5f)), 5);
  });
}

void Pouffe(MeshBuilder& b, const Look& look) {
  b.smooth = true;
  b.Lathe({}, {{0.45f, 0}, {0.6f, 0.25f}, {0.5f, 0.5f}, {0, 0.56f}}, look.color);
}

// Size shapes the geometry of the floor star, slot machines, telescope, console and neon zigzag.
// The other recipes here do not read it themselves, so it has to be kept in step by hand: the
// roulette's 5.2 is twice its rim radius of 2.6. The parasol's 0.6 covers its foot, not the canopy
// that reaches 1.2 out.
constexpr Piece kPieces[] = {
    {"flamingo", Flamingo, {kPink, {2.6f, 2.6f}}, Solid::Round},
    {"lounger", Lounger, {kOrange, {0.95f, 2.1f}}},
    {"parasol", Parasol, {kYellow, {0.6f, 0.6f}}, Solid::Round},
    {"wide screen", WideScreen, {kSnow, {3.2f, 0.8f}}},
    {"floor star", FloorStar, {kBrass, {3, 3}}, Solid::No},
    {"summit table", SummitTable, {kBlue, {6.3f, 6.3f}}, Solid::Round},
    {"roulette", Roulette, {kMahogany, {5.2f, 5.2f}}, Solid::Round, 4},
    {"card table", CardTable, {kLeaf, {2.9f, 1.9f}}, Solid::Box, 3},
    {"giant chips", GiantChips, {kRed, {1.9f, 1.9f}}, Solid::Round},
    {"slot machines", SlotMachines, {kRed, {3.5f, 1}}, Solid::Box, 3},
    {"giant die", GiantDie, {kRed, {1.3f, 1.3f}}},
    {"telescope", Telescope, {kSnow, {5, 5}}, Solid::Round},
    {"orrery", Orrery, {kBrass, {2.6f, 2.6f}}, Solid::Round, 3.5f},
    {"planet", Planet, {kOrange, {1.6f, 1.6f}}, Solid::Round},
    {"rocket", Rocket, {kRed, {2.2f, 2.2f}}, Solid::Round},
    {"console", Console, {kSteel, {3.2f, 1}}},
    {"dropped ice cream", DroppedIceCream, {kPink, {4.4f, 4.4f}}, Solid::Round},
    {"tumbling cubes", TumblingCubes, {kBlue, {1.3f, 1.3f}}},
    {"linked hoops", LinkedHoops, {kOrange, {2.2f, 1.2f}}},
    {"neon zigzag", NeonZigzag, {kPink, {3.3f, 0.6f}}, Solid::Box, 3},
    {"pouffe", Pouffe, {kYellow, {1.2f, 1.2f}}, Solid::Round},
};

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run and
// callers need not copy it.
std::span<const Piece> HeightsPieces() { return kPieces; }

}  // namespace lf::furnishing
