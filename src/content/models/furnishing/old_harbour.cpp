/*
 * Draws the larger exhibits, goods and vehicles of the harbour district from simple solids, one
 * function per piece. Nested frames do most of the work: a part is modelled upright or flat around
 * its own origin and then tilted into place, and mirrored or repeated parts rely on the frame
 * around them. Where surfaces would coincide, one is shifted by about a hundredth of a unit to
 * stay visible. Drum and Suitcase are helpers that several pieces or parts share; the remaining
 * functions are reached through the table, which HarbourPieces returns as a span.
 */
#include <cmath>

#include "content/models/furnishing/piece.h"

// The gallery, the pawn shop, the antique dealer's, the boat club and the customs house.
namespace lf::furnishing {
namespace {

void GiantPalette(MeshBuilder& b, const Look& look) {
  b.Cylinder({}, 1.65f, 0.15f, kSlate, 16);
  b.Cone({0, 0.15f, 0.2f}, 0.5f, 0.3f, 0.9f, kSteel, 8);
  // The board and the brush are laid out flat in x and z, and the pitch of -28 degrees then tips
  // them together toward -z.
  b.At({{0, 1.1f, 0}, {-28, 0, 0}}, [&] {
    const std::vector<Vec2> board{{-1.7f, 0},      {-1.5f, 0.7f},  {-0.8f, 1.2f},  {0.2f, 1.3f},
                                  {1.1f, 1},       {1.65f, 0.4f},  {1.7f, -0.2f},  {1.35f, -0.5f},
                                  {0.8f, -0.35f},  {0.45f, -0.5f}, {0.5f, -0.95f}, {0.1f, -1.25f},
                                  {-0.8f, -1.15f}, {-1.45f, -0.7f}};
    b.Prism(board, 0, 0.14f, look.color);
    // Reads as a hole because it has the base's colour; it lies 0.01 above the board, so the
    // outline needs no opening.
    b.Disc({1.15f, 0.15f, 0}, 0.24f, kSlate, 8);
    for (int dab = 0; dab < 6; ++dab) {
      // The yaw goes from -150 to 40 degrees in steps of 38. The unit direction is then stretched
      // to an ellipse of 1.15 by 0.85, which keeps the dabs on the board.
      const Vec3 out = FromYaw(-150 + 38 * static_cast<float>(dab)) * kForward;
      b.Dome(out * Vec3(1.15f, 0, 0.85f) + kUp * 0.14f, {0.27f, 0.16f, 0.27f}, Assorted(dab), 7);
    }
    b.Rod({1.7f, 0.3f, -1.1f}, {0.1f, 0.3f, -0.1f}, 0.05f, kRed, 6, 0.11f);
    // Starts and ends exactly where the neighbouring rods do, so the three form one brush; the
    // last one tapers to a point.
    b.Rod({0.1f, 0.3f, -0.1f}, {-0.12f, 0.3f, 0.02f}, 0.12f, kSilver);
    b.Rod({-0.12f, 0.3f, 0.02f}, {-0.6f, 0.3f, 0.28f}, 0.16f, kBlue, 6, 0);
  });
}

// Takes its colours from the index; the unnamed look is there to fit the signature that the table
// needs.
void PaintPots(MeshBuilder& b, const Look&) {
  b.Around(3, [&](int i) {
    b.Cylinder({0.3f, 0, 0}, 0.24f, 0.4f + 0.08f * static_cast<float>(i), kSilver, 8);
    // Grows by the same 0.08 per pot as the can, so the paint stays 0.02 above the rim: 0.42 over
    // 0.4, then 0.5 over 0.48.
    b.Disc({0.3f, 0.42f + 0.08f * static_cast<float>(i), 0}, 0.19f, Assorted(i), 8);
    b.Disc({0.62f, 0.03f, 0.35f}, 0.2f, Assorted(i), 7);
  });
}

void Guitars(MeshBuilder& b, const Look& look) {
  b.Block({}, {look.size.x, 0.2f, look.size.y}, kCharcoal, 0.05f);
  Across(look.size.x, 0.85f, [&](float x, int i) {
    b.At({{x, 0.2f, -0.25f}, {22, 0, 0}}, [&] {
      // Both body wheels use the same index, so they match in colour. They overlap between y 0.52
      // and 0.72, which gives the waist.
      Wheel(b, {0, 0.36f, 0}, 0.36f, 0.14f, Assorted(i * 2), 8);
      Wheel(b, {0, 0.78f, 0}, 0.26f, 0.13f, Assorted(i * 2), 8);
      Wheel(b, {0, 0.6f, -0.07f}, 0.1f, 0.02f, kInk, 6);
      b.Block({0, 0.75f, -0.05f}, {0.1f, 0.85f, 0.08f}, kWalnut);
      b.Block({0, 1.55f, -0.04f}, {0.18f, 0.24f, 0.08f}, kPine);
    });
  });
}

// Stands on `base` and grows along the local y axis, so callers tilt a drum by turning the frame
// around it. The skin covers 88% of the radius and leaves the shell visible as a rim.
void Drum(MeshBuilder& b, Vec3 base, float radius, float height, Color color) {
  b.Cylinder(base, radius, height, color);
  b.Disc(base + kUp * (height + 0.01f), radius * 0.88f, kCream, 10);
}

void DrumKit(MeshBuilder& b, const Look& look) {
  // A pitch of -90 lays the drum on its side with the skin toward -z. The centre is one radius,
  // 0.55, above the floor, so the shell just touches it.
  b.At({{0, 0.55f, 0.1f}, {-90, 0, 0}}, [&] { Drum(b, {}, 0.55f, 0.6f, look.color); });
  b.Mirrored([&] {
    b.At({{0.32f, 1.05f, -0.1f}, {15, 0, 0}}, [&] { Drum(b, {}, 0.28f, 0.26f, look.color); });
    Drum(b, {0.9f, 0.2f, 0.2f}, 0.35f, 0.55f, look.color);
    b.Rod({0.95f, 0, -0.45f}, {0.95f, 1.5f, -0.45f}, 0.03f, kSilver, 4);
    b.Lathe({0.95f, 1.45f, -0.45f}, {{0.42f, 0}, {0, 0.1f}}, kGold);
  });
}

void Televisions(MeshBuilder& b, const Look& look) {
  const auto set = [&](Vec3 base, int i) {
    b.Block(base, {0.95f, 0.72f, 0.75f}, i % 2 ? look.color : kSlate, 0.07f);
    b.Glowing([&] {
      // The casing's front is at -0.375 from its base point, so the screen stands 0.01 proud.
      // Mixing in 35% snow pales the picture's colour.
      b.Panel(base + Vec3(-0.08f, 0.35f, -0.385f), {0.62f, 0.48f}, Lerp(Assorted(i * 2 + 1), kSnow, 0.35f));
    });
  };
  for (int i = 0; i < 3; ++i) set({i - 1, 0, -0.08f}, i);
  // The upper pair rests at 0.72, the height of one set, over the joints of the lower three.
  // Adding 3 carries the numbering on, so casings and pictures keep varying.
  for (int i = 0; i < 2; ++i) set({static_cast<float>(i) - 0.5f, 0.72f, 0.05f}, i + 3);
  // The frame goes outside the mirroring, so the two rods spread about x 0.5, on top of the
  // right-hand upper set, and not about the middle of the piece.
  b.At({{0.5f, 1.44f, 0}}, [&] { b.Mirrored([&] { b.Rod({}, {0.3f, 0.55f, 0}, 0.025f, kSilver, 4); }); });
}

void Jukebox(MeshBuilder& b, const Look& look) {
  b.Cylinder({}, 1.5f, 0.2f, kCharcoal, 14);
  b.At({{0, 0.2f, -0.2f}, {12, 0, 0}}, [&] {
    const auto arch = [&](float radius, float front, Color color) {
      // Fills the depth from `front` back to 0.6: for -0.4 the centre is 0.1 and the depth 1.
      b.Block({0, 0, (front + 0.6f) / 2}, {radius * 2, 1.6f, 0.6f - front}, color);
      // The small share of `front` makes the rods end at slightly different depths, 0.596 for the
      // first and 0.5955 for the second, so their back caps do not share a plane.
      b.Rod({0, 1.6f, front}, {0, 1.6f, 0.6f + front * 0.01f}, radius, color, 14);
    };
    arch(1.05f, -0.4f, look.color);
    // Set after the outer arch, so the case stays unlit and the rest glows. Each further arch is
    // narrower and 0.05 nearer the front, which leaves the one before it showing as a band.
    b.glow = 1;
    arch(0.92f, -0.45f, kYellow);
    arch(0.76f, -0.5f, kPink);
    arch(0.6f, -0.55f, kInk);
    Wheel(b, {0, 1.6f, -0.57f}, 0.42f, 0.02f, kSky, 12);
    Wheel(b, {0, 1.6f, -0.59f}, 0.13f, 0.02f, kRed, 8);
    Across(1, 0.25f, [&](float x, int i) {
      b.Panel({x, 0.6f, -0.56f}, {0.14f, 0.85f}, i % 2 ? kTeal : kLime);
    });
  });
}

void Chest(MeshBuilder& b, const Look& look) {
  b.Block({}, {1.4f, 0.55f, 0.85f}, look.color.Shaded(0.85f));
  // The axis is just below the box's top at 0.55, so roughly the lower half is hidden and the rest
  // forms a rounded lid.
  b.Rod({-0.69f, 0.52f, 0}, {0.69f, 0.52f, 0}, 0.43f, look.color, 8);
  b.Mirrored([&] { b.Rod({0.38f, 0.52f, 0}, {0.5f, 0.52f, 0}, 0.46f, kCharcoal, 8); });
  b.Block({0, 0.38f, -0.44f}, {0.2f, 0.26f, 0.08f}, kSilver);
}

void Gramophone(MeshBuilder& b, const Look& look) {
  Legs(b, {0.85f, 0.85f}, 0.65f, look.color);
  b.Block({0, 0.6f, 0}, {0.95f, 0.32f, 0.95f}, look.color, 0.05f);
  b.Disc({0, 0.93f, 0}, 0.36f, kInk, 10);
  b.Rod({0, 0.9f, 0.4f}, {0, 1.35f, 0.35f}, 0.06f, kCopper, 5);
  b.At({{0, 1.3f, 0.38f}, {-50, 0, 0}}, [&] {
    b.Lathe({}, {{0.06f, 0}, {0.18f, 0.45f}, {0.55f, 0.8f}}, kCopper, 8);
    // Runs from the rim back inward, opposite to the profile above, to give the horn a lighter
    // inner surface. Both share the rim point (0.55, 0.8), so no gap opens.
    b.Lathe({}, {{0.55f, 0.8f}, {0.15f, 0.5f}, {0, 0.3f}}, kCopper.Shaded(1.2f), 8);
  });
}

void Carousel(MeshBuilder& b, const Look& look) {
  b.Cylinder({}, 2.2f, 0.3f, look.color, 12);
  b.Disc({0, 0.31f, 0}, 2, kPine, 12);
  b.Cylinder({}, 0.4f, 2.6f, kCream, 8);
  b.Around(6, [&](int i) {
    const float y = i % 2 ? 0.95f : 1.2f;
    const Color coat = i % 2 ? kSnow : kOak;
    b.Rod({0, 0.3f, 1.65f}, {0, 2.6f, 1.4f}, 0.04f, kGold, 4);
    b.Box({0, y, 1.6f}, {0.8f, 0.34f, 0.3f}, coat);
    b.Rod({0.3f, y, 1.6f}, {0.45f, y + 0.5f, 1.6f}, 0.13f, coat, 4);
    b.Box({0.56f, y + 0.46f, 1.6f}, {0.36f, 0.18f, 0.18f}, coat);
    b.Block({-0.05f, y, 1.6f}, {0.3f, 0.21f, 0.34f}, Assorted(i));
    // The horse faces +x, so mirroring in x turns one leg into a foreleg and a hind leg.
    b.Mirrored([&] { b.Rod({0.3f, y, 1.6f}, {0.45f, y - 0.5f, 1.6f}, 0.07f, coat, 4); });
  });
  b.Around(12, [&](int i) {
    const Color cloth = i % 2 ? kCream : look.color;
    // Twelve segments span 30 degrees each, and 1.68 * tan(15) is 0.45, so neighbouring edges
    // meet. A different count or radius needs a new half width, here and in the panel and lamp
    // below.
    b.Triangle({0.45f, 2.7f, -1.68f}, {-0.45f, 2.7f, -1.68f}, {0, 3.6f, 0}, cloth);
    b.Panel({0, 2.57f, -1.68f}, {0.9f, 0.26f}, cloth);
    b.Glowing([&] { b.Dome({0.45f, 2.68f, -1.68f}, Vec3(0.1f), kLamplight, 4); });
  });
  b.Sphere({0, 3.7f, 0}, 0.18f, kGold, 6);
}

void Water(MeshBuilder& b, const Look& look) {
  const Vec2 size = look.size;
  b.Mirrored([&] { b.Block({size.x / 2 - 0.18f, 0, 0}, {0.36f, 0.2f, size.y}, kSnow, 0.05f); });
  for (const float side : {-1.0f, 1.0f})
    b.Block({0, 0, side * (size.y / 2 - 0.18f)}, {size.x - 0.7f, 0.2f, 0.36f}, kSnow, 0.05f);
  b.glow = 0.45f;
  // Ends under the rim, 0.06 past its inner edge on each side. The lighter water and the ripples
  // follow at 0.06 and 0.07 high so that they show on top.
  b.Tile({0, 0.05f, 0}, size - 0.6f, look.color.Shaded(0.85f));
  b.Tile({0.15f, 0.06f, -0.2f}, size - Vec2(0.95f, 1.1f), look.color);
  Across(size.y - 1.2f, 0.8f, [&](float z, int i) {
    // The sine scatters the ripples the same way on each build. In a pool 7 wide the factor is
    // 2.4, so ripple 1 lands at 0.675 * 2.4, about x 1.62, and none can pass 2.4.
    b.Tile({std::sin(static_cast<float>(i) * 2.4f) * (size.x / 2 - 1.1f), 0.07f, z}, {0.8f, 0.07f}, kGlass);
  });
}

void Yacht(MeshBuilder& b, const Look& look) {
  const std::vector<Vec2> hull{{3.2f, 0},      {2, -0.8f}, {0, -1.1f}, {-2.6f, -0.85f},
                               {-2.6f, 0.85f}, {0, 1.1f},  {2, 0.8f}};
  b.At({.scale = {0.95f, 1, 0.92f}}, [&] { b.Prism(hull, 0, 0.4f, look.color); });
  b.Prism(hull, 0.4f, 0.8f, kSnow);
  // Reaches 0.03 above the hull's top at 0.8, and the smaller outline leaves a snow-coloured edge
  // around the deck.
  b.At({.scale = {0.92f, 1, 0.84f}}, [&] { b.Prism(hull, 0.7f, 0.83f, kPine); });
  b.Block({-0.7f, 0.8f, 0}, {1.9f, 0.45f, 1.1f}, kSnow, 0.15f);
  for (const float x : {-1.2f, -0.7f, -0.2f}) Wheel(b, {x, 0.98f, -0.55f}, 0.1f, 0.04f, kNavy, 6);
  b.Rod({0.6f, 0.8f, 0}, {0.6f, 5, 0}, 0.07f, kOak);
  b.Rod({0.6f, 1.55f, 0}, {-2.2f, 1.55f, 0}, 0.06f, kOak);
  b.glow = 0.3f;
  b.Extrude({{0.5f, 1.65f}, {0.5f, 4.8f}, {-2.1f, 1.65f}}, -0.02f, 0.02f, kCream);
  // The points at -1.15 and -1.56 lie on the sail's slanting edge at heights 2.8 and 2.3. The band
  // is twice as thick as the sail, so it shows on both sides.
  b.Extrude({{0.5f, 2.3f}, {0.5f, 2.8f}, {-1.15f, 2.8f}, {-1.56f, 2.3f}}, -0.04f, 0.04f, look.color);
  b.Extrude({{0.75f, 1.3f}, {0.7f, 4.3f}, {2.9f, 1.1f}}, -0.02f, 0.02f, kYellow);
}

void Anchor(MeshBuilder& b, const Look& look) {
  b.Block({}, {1.6f, 0.2f, 1}, kStone, 0.06f);
  b.At({{0, 0.25f, -0.3f}, {25, 0, 0}}, [&] {
    b.Rod({}, {0, 1.5f, 0}, 0.1f, look.color);
    // A torus lies flat by default, so a pitch of 90 stands the ring upright over the shank.
    b.At({{0, 1.66f, 0}, {90, 0, 0}}, [&] { b.Torus({}, 0.18f, 0.06f, look.color, 8, 4); });
    b.Rod({-0.42f, 1.25f, 0}, {0.42f, 1.25f, 0}, 0.08f, look.color);
    b.Mirrored([&] {
      b.Rod({}, {0.5f, 0.2f, 0}, 0.11f, look.color);
      b.Rod({0.48f, 0.16f, 0}, {0.74f, 0.72f, 0}, 0.17f, look.color, 4, 0);
    });
  });
}

void Lifebuoy(MeshBuilder& b, const Look& look) {
  b.At({{0, 0.85f, -0.18f}, {-78, 0, 0}}, [&] {
    b.Torus({}, 0.36f, 0.13f, look.color, 10);
    // The blocks are a little thicker than the ring's tube, 0.29 and 0.28 against 0.26, so they
    // wrap around it as bands.
    b.Around(4, [&](int) { b.Box({0.35f, 0, 0}, {0.29f, 0.28f, 0.18f}, kSnow); });
  });
}

void Kayaks(MeshBuilder& b, const Look&) {
  b.Mirrored([&] { b.Block({1, 0, 0}, {0.15f, 0.45f, 1.6f}, kOak); });
  for (int i = 0; i < 2; ++i) {
    const float z = 0.8f * static_cast<float>(i) - 0.4f;
    b.Ellipsoid({0, 0.6f, z}, {1.8f, 0.22f, 0.36f}, Assorted(i * 2 + 2));
    b.Dome({0, 0.76f, z}, {0.4f, 0.08f, 0.2f}, kInk, 8);
  }
}

void RopeCoil(MeshBuilder& b, const Look& look) {
  b.Torus({0, 0.1f, 0}, 0.42f, 0.11f, look.color, 10, 4);
  b.Torus({0.03f, 0.25f, 0}, 0.3f, 0.11f, look.color.Shaded(1.1f), 10, 4);
}

void Trophies(MeshBuilder& b, const Look& look) {
  b.Block({}, {look.size.x, 0.85f, look.size.y}, look.color, 0.06f);
  Across(look.size.x - 0.2f, 0.65f, [&](float x, int i) {
    // Scaling happens about the frame's origin on top of the stand, so large and small cups both
    // keep their feet on it.
    b.At({{x, 0.85f, 0}, {}, Vec3(i % 2 ? 1.25f : 0.9f)}, [&] {
      // The last point drops to 0.45, below the rim at 0.6, which hollows the cup.
      b.Lathe({}, {{0.16f, 0}, {0.04f, 0.1f}, {0.04f, 0.22f}, {0.2f, 0.36f}, {0.22f, 0.6f}, {0, 0.45f}},
              i % 2 ? kSilver : kCopper, 6);
    });
  });
}

void Container(MeshBuilder& b, const Look& look) {
  const Vec2 size = look.size;
  b.Block({}, {size.x - 0.1f, 1.6f, size.y - 0.1f}, look.color.Shaded(0.85f));
  // The ribs stand out 0.05 from the front and back of the body and 0.06 above it, which gives the
  // corrugated look.
  Across(size.x - 0.3f, 0.45f, [&](float x, int) { b.Block({x, 0, 0}, {0.22f, 1.66f, size.y}, look.color); });
  Legs(b, size + 0.04f, 1.7f, look.color.Shaded(0.65f), 0.2f);
}

void Crane(MeshBuilder& b, const Look& look) {
  b.Block({}, {2.6f, 0.5f, 2.6f}, kCharcoal, 0.12f);
  b.Cylinder({}, 0.9f, 0.8f, kSlate);
  b.Block({0.1f, 0.8f, 0}, {2.1f, 1.3f, 1.6f}, look.color, 0.15f);
  b.Block({1.25f, 0.85f, 0}, {0.6f, 0.8f, 1.4f}, kSlate, 0.08f);
  b.Glowing([&] { b.Panel({-0.3f, 1.55f, -0.81f}, {0.95f, 0.55f}, kLamplight); });
  // The boom is built along -x from its pivot and raised by the roll of -32 degrees. Its 4 units
  // end near (-3.99, 3.92), so the cable and crate coordinates below, which are outside this
  // frame, have to change with the angle or length.
  b.At({{-0.6f, 1.8f, 0}, {0, 0, -32}}, [&] {
    for (const float z : {-0.28f, 0.28f}) b.Box({-2, 0, z}, {4, 0.2f, 0.12f}, look.color);
    Across(3.8f, 0.55f, [&](float x, int i) {
      b.Box({x - 2, 0, 0}, {0.14f, 0.14f, 0.6f}, i % 2 ? kInk : look.color);
    });
  });
  b.Rod({0.9f, 2.1f, 0}, {-3.9f, 3.95f, 0}, 0.03f, kInk, 4);
  b.Rod({-3.9f, 3.9f, 0}, {-3.9f, 3, 0}, 0.03f, kInk, 4);
  // The crate's top is at 3.1 and the cable ends at 3, so the cable reaches 0.1 into it.
  b.At({{-3.9f, 2.3f, 0}, {0, 25, 0}}, [&] { b.Block({}, {1, 0.8f, 1}, kPine, 0.05f); });
}

void Forklift(MeshBuilder& b, const Look& look) {
  b.Block({0, 0.2f, 0.45f}, {1.3f, 0.7f, 1.7f}, look.color, 0.12f);
  b.Block({0, 0.9f, 0.7f}, {0.6f, 0.45f, 0.2f}, kInk, 0.05f);
  // Legs is given no position, so the frame moves the four posts onto the body.
  b.At({{0, 0.8f, 0.35f}}, [&] { Legs(b, {1.15f, 1.2f}, 1.1f, kCharcoal, 0.08f); });
  b.Block({0, 1.9f, 0.35f}, {1.25f, 0.08f, 1.3f}, look.color);
  b.Mirrored([&] {
    for (const float z : {-0.05f, 0.95f}) b.Rod({0.5f, 0.3f, z}, {0.74f, 0.3f, z}, 0.3f, kInk, 8);
    b.Block({0.35f, 0, -0.5f}, {0.12f, 1.8f, 0.12f}, kSlate);
    b.Block({0.35f, 0.2f, -0.95f}, {0.16f, 0.06f, 0.9f}, kSteel);
  });
}

void Suitcase(MeshBuilder& b, Vec3 base, int index) {
  // Gives a turn between -25 and 24 degrees that depends only on the index: 3 gives 111 % 50 - 25
  // = -14 and 4 gives 23. The index must not be negative, or the range no longer holds.
  b.At({base, {0, static_cast<float>(index * 37 % 50 - 25), 0}}, [&] {
    b.Block({}, {0.8f, 0.28f, 0.58f}, Assorted(index), 0.06f);
    b.Mirrored([&] { b.Block({0.22f, 0, 0}, {0.08f, 0.295f, 0.6f}, kWalnut); });
  });
}

void Luggage(MeshBuilder& b, const Look&) {
  // The step of 0.28 equals the height of a suitcase, so the two have to change together.
  for (int i = 0; i < 3; ++i) Suitcase(b, {-0.25f, 0.28f * static_cast<float>(i), 0}, i + 3);
  b.Cylinder({0.5f, 0, -0.1f}, 0.27f, 0.4f, kPink, 8);
}

void BaggageBelt(MeshBuilder& b, const Look& look) {
  const Vec2 size = look.size;
  b.Block({}, {size.x, 0.6f, size.y}, look.color, 0.08f);
  b.Tile({0, 0.61f, 0}, size - 0.3f, kCharcoal);
  b.Block({0, 0.5f, 0}, {1.2f, 1, size.y + 0.1f}, kCream, 0.15f);
  b.Glowing([&] { b.Tile({0, 1.51f, 0}, {0.6f, 0.5f}, kLime); });
  Across(size.x - 0.4f, 1.15f, [&](float x, int i) {
    // Leaves out cases centred within 0.9 of the middle, because the housing stands there from x
    // -0.6 to 0.6.
    if (std::abs(x) > 0.9f) Suitcase(b, {x, 0.61f, 0}, i);
  });
}

void Sacks(MeshBuilder& b, const Look& look) {
  b.Block({}, {1.7f, 0.14f, 1.5f}, kOak);
  // Boxes are placed by their centre: 0.34 - 0.21 puts the underside at 0.13, slightly sunk into
  // the pallet's top at 0.14.
  for (const float z : {-0.36f, 0.36f}) b.Box({0, 0.34f, z}, {1.5f, 0.42f, 0.7f}, look.color, 0.17f);
  b.Box({0.1f, 0.72f, 0}, {0.75f, 0.42f, 1.35f}, look.color.Shaded(1.08f), 0.17f);
  b.Disc({0.1f, 0.94f, 0}, 0.17f, kWine, 6);
}

// Guitars, pool, trophies, container and baggage belt are drawn from the size given here; the
// others have their dimensions in code. The lifebuoy sets no size and is not solid.
constexpr Piece kPieces[] = {
    {"giant palette", GiantPalette, {kPine, {3.4f, 3.4f}}, Solid::Round, 4},
    {"paint pots", PaintPots, {kSilver, {1.1f, 1.1f}}, Solid::Round},
    {"guitars", Guitars, {kCharcoal, {2.6f, 0.9f}}},
    {"drum kit", DrumKit, {kRed, {2.6f, 1.4f}}},
    {"televisions", Televisions, {kWalnut, {3, 0.95f}}},
    {"jukebox", Jukebox, {kWine, {3, 3}}, Solid::Round, 4},
    {"chest", Chest, {kOak, {1.4f, 0.9f}}},
    {"gramophone", Gramophone, {kMahogany, {1, 1}}},
    {"carousel", Carousel, {kRed, {4.4f, 4.4f}}, Solid::Round, 4},
    {"pool", Water, {kWater, {7, 4}}},
    {"yacht", Yacht, {kRed, {5.6f, 2.2f}}},
    {"anchor", Anchor, {kNavy, {1.6f, 1}}},
    {"lifebuoy", Lifebuoy, {kRed}, Solid::No},
    {"kayaks", Kayaks, {kOak, {3.5f, 1.6f}}},
    {"rope coil", RopeCoil, {kPine, {1, 1}}, Solid::Round},
    {"trophies", Trophies, {kNavy, {2.2f, 0.8f}}},
    {"container", Container, {kRed, {4.4f, 2}}},
    {"crane", Crane, {kYellow, {2.8f, 2.6f}}},
    {"forklift", Forklift, {kOrange, {1.5f, 2.7f}}},
    {"luggage", Luggage, {kOak, {1.5f, 0.8f}}},
    {"baggage belt", BaggageBelt, {kSteel, {6, 1.2f}}},
    {"sacks", Sacks, {kBone, {1.7f, 1.5f}}},
};

}  // namespace

// Points into a constant with static storage, so callers may keep the span.
std::span<const Piece> HarbourPieces() { return kPieces; }

}  // namespace lf::furnishing
