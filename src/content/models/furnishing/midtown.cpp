/*
 * Draws furniture for shops and halls out of simple solids, one function per piece, standing on y
 * 0 with screens, dials and glass toward -z. A function gets the mesh builder and a look; some
 * stretch with look.size, while others have fixed dimensions and take only the colour. Glow and
 * smooth are builder settings that act on the shapes drawn after them, so the order of statements
 * matters. The table at the end ties the functions to names and looks, and MidtownPieces hands it
 * out.
 */
#include <cmath>

#include "content/models/furnishing/piece.h"

// The jeweller's, the auction house, the hotel, the bank and the opera.
namespace lf::furnishing {
namespace {

void GiantRing(MeshBuilder& b, const Look& look) {
  b.Cylinder({}, 1.9f, 0.25f, kSnow, 8);
  b.Box({0, 0.5f, 0}, {2.3f, 0.6f, 2.1f}, look.color, 0.22f);
  // The frame sits on the hinge line at the back of the box. The lid's centre is half its 2.1
  // height above it, so the 20 degree tilt turns the lid about its lower edge.
  b.At({{0, 0.7f, 1}, {20, 0, 0}}, [&] {
    b.Box({0, 1.05f, 0.1f}, {2.3f, 2.1f, 0.4f}, look.color, 0.18f);
    b.Panel({0, 1.05f, -0.11f}, {1.8f, 1.6f}, kCream);
  });
  b.smooth = true;
  b.At({{0, 1.35f, -0.3f}, {-70, 0, 0}}, [&] { b.Torus({}, 0.66f, 0.14f, kSilver, 16, 6); });
  // Smooth shading is meant for the band alone; without this reset it would carry over to the
  // jewel.
  b.smooth = false;
  Jewel(b, {0, 1.9f, -0.08f}, 0.62f, kGlass);
}

void NecklaceStand(MeshBuilder& b, const Look& look) {
  b.Cone({}, 0.4f, 0.3f, 0.75f, kSnow, 8);
  b.Lathe({0, 0.75f, 0}, {{0.2f, 0}, {0.44f, 0.3f}, {0.15f, 0.6f}, {0.14f, 0.85f}, {0, 0.85f}}, look.color,
          8);
  // The pitch of -18 degrees tilts the circle of pearls, which drops its -z side by about 0.09 and
  // raises the back as much, so the string hangs forward.
  b.At({{0, 1.24f, -0.04f}, {-18, 0, 0}}, [&] {
    b.glow = 0.5f;
    b.Around(9, [&](int) { b.Dome({0, 0, 0.3f}, Vec3(0.08f), kSnow, 4); });
  });
}

void Mirror(MeshBuilder& b, const Look& look) {
  b.Block({}, {1.1f, 0.12f, 0.6f}, look.color);
  // The scale of 0.6 along x squeezes the round wheels into ovals: the frame's radius of 0.95
  // becomes 0.57 across and stays 0.95 upward.
  b.At({{0, 1.05f, 0.1f}, {14, 0, 0}, {0.6f, 1, 1}}, [&] {
    Wheel(b, {}, 0.95f, 0.1f, look.color, 12);
    b.glow = 0.6f;
    Wheel(b, {0, 0, -0.04f}, 0.8f, 0.06f, kGlass, 12);
  });
}

void GiantGavel(MeshBuilder& b, const Look& look) {
  b.Block({}, {6, 0.35f, 3}, look.color, 0.08f);
  b.Lathe({-1.3f, 0.35f, 0}, {{1.15f, 0}, {1.15f, 0.2f}, {0.95f, 0.35f}, {0, 0.35f}}, kWalnut, 14);
  // The origin of this frame is the middle of the head, whose profile starts at -0.95 and is 1.9
  // tall. The handle leaves from there, and the roll of -14 degrees slopes it down to a knob about
  // 0.89 above the floor.
  b.At({{-1.2f, 1.75f, 0}, {0, 0, -14}}, [&] {
    b.smooth = true;
    b.Lathe({0, -0.95f, 0},
            {{0, 0},
             {0.68f, 0},
             {0.68f, 0.35f},
             {0.52f, 0.45f},
             {0.52f, 1.45f},
             {0.68f, 1.55f},
             {0.68f, 1.9f},
             {0, 1.9f}},
            kOak, 12);
    b.Lathe({0, -0.22f, 0}, {{0.56f, 0}, {0.56f, 0.44f}}, kGold, 12);
    b.Rod({}, {3.5f, 0, 0}, 0.14f, kOak, 8, 0.24f);
    b.Sphere({3.55f, 0, 0}, 0.32f, kOak);
  });
}

void Lectern(MeshBuilder& b, const Look& look) {
  b.Taper({}, {0.8f, 0.6f}, {1.05f, 0.75f}, 1.15f, look.color);
  b.Block({0, 1.15f, 0}, {1.2f, 0.1f, 0.85f}, look.color.Shaded(1.2f), 0.04f);
  b.Tile({0, 1.26f, 0}, {0.6f, 0.45f}, kSnow);
  Wheel(b, {0, 0.7f, -0.36f}, 0.2f, 0.04f, kGold, 8);
}

void ChairRow(MeshBuilder& b, const Look& look) {
  Across(look.size.x, 0.85f, [&](float x, int) { b.At({{x, 0, 0}}, [&] { Chair(b, look); }); });
}

void LuggageCart(MeshBuilder& b, const Look& look) {
  b.Block({0, 0.15f, 0}, {1.7f, 0.14f, 1}, look.color, 0.05f);
  b.Mirrored([&] {
    Wheel(b, {0.6f, 0.12f, -0.42f}, 0.12f, 0.1f, kInk, 6);
    b.Rod({0.78f, 0.2f, 0}, {0.78f, 1.55f, 0}, 0.05f, kGold, 5);
    // Both mirrored rods end at x 0, so they meet in a peak over the cart.
    b.Rod({0.78f, 1.55f, 0}, {0, 1.95f, 0}, 0.05f, kGold, 5);
  });
  // Bases are stacked by hand: the platform's top is 0.15 + 0.14 = 0.29, and this case's top is
  // 0.29 + 0.45 = 0.74, where the next one starts.
  b.Block({-0.1f, 0.29f, 0}, {1.1f, 0.45f, 0.75f}, kWalnut, 0.07f);
  b.Block({0.05f, 0.74f, 0}, {0.8f, 0.3f, 0.6f}, kTeal, 0.07f);
}

void Staircase(MeshBuilder& b, const Look& look) {
  constexpr int kSteps = 6;
  const Vec2 size = look.size;
  for (int step = 0; step < kSteps; ++step) {
    const float share = static_cast<float>(step) / kSteps;
    // The centre moves back by 0.4 of the depth while the tread loses 0.8 of it, so the back edge
    // stays at size.y / 2 and only the front recedes. A step rises 1.8 / 6 = 0.3, which is the
    // block's height, so the steps stack without gaps.
    const Vec3 base(0, share * 1.8f, share * size.y * 0.4f);
    const Vec2 tread(size.x * (1 - 0.3f * share), size.y * (1 - 0.8f * share));
    b.Block(base, {tread.x, 0.3f, tread.y}, kCream.Shaded(0.9f + 0.1f * share));
    // The runner is 0.02 taller than the step and shifted 0.02 forward, so it shows on both the
    // tread and the riser.
    b.Block(base - kForward * 0.02f, {size.x * 0.36f, 0.32f, tread.y}, look.color);
  }
  b.Mirrored([&] {
    // The rail starts on the first step's top, 0.3, and ends on the last one's, 1.5 + 0.3 = 1.8.
    // Changing the rise or the step count means changing these heights too.
    const Vec3 foot(size.x / 2 - 0.3f, 0.3f, 0.3f - size.y / 2);
    const Vec3 head(size.x * 0.36f - 0.2f, 1.8f, size.y / 2 - 0.4f);
    for (const float t : {0.0f, 0.33f, 0.67f, 1.0f}) b.Cylinder(Lerp(foot, head, t), 0.09f, 0.8f, kSnow, 5);
    b.Rod(foot + kUp * 0.8f, head + kUp * 0.8f, 0.09f, kGold);
    b.Glowing([&] { b.Sphere(foot + kUp * 1.1f, 0.26f, kLamplight, 6); });
  });
}

void VaultDoor(MeshBuilder& b, const Look& look) {
  b.Block({}, {4, 0.3f, 1.8f}, kCharcoal, 0.08f);
  // The door is modelled lying flat with its face up, and the pitch of -68 degrees then turns that
  // face toward -z. Inside this frame y therefore means distance out of the face.
  b.At({{0, 1.85f, 0.35f}, {-68, 0, 0}}, [&] {
    b.Lathe({0, -0.4f, 0},
            {{0, 0}, {1.8f, 0}, {1.8f, 0.6f}, {1.6f, 0.75f}, {1.35f, 0.75f}, {1.3f, 0.62f}, {0, 0.62f}},
            look.color, 16);
    // The bolts lie at the level of the face, 0.75 - 0.4 = 0.35, and reach 1.95, which is 0.15
    // past the rim.
    b.Around(8, [&](int) { b.Rod({0, 0.36f, 1.3f}, {0, 0.36f, 1.95f}, 0.11f, kSilver); });
    b.Torus({0, 0.6f, 0}, 0.7f, 0.09f, kGold, 14);
    b.Cylinder({0, 0.2f, 0}, 0.24f, 0.52f, kGold, 8);
    b.Around(6, [&](int) { b.Rod({0, 0.6f, 0}, {0, 0.6f, 1}, 0.06f, kGold, 4); });
  });
}

void TellerCounter(MeshBuilder& b, const Look& look) {
  const Vec2 size = look.size;
  b.Block({}, {size.x - 0.1f, 0.9f, size.y - 0.15f}, look.color);
  b.Block({0, 0.9f, 0}, {size.x, 0.12f, size.y}, kSnow, 0.04f);
  b.Rod({-size.x / 2, 1.7f, 0.1f}, {size.x / 2, 1.7f, 0.1f}, 0.06f, kBrass, 4);
  Across(size.x, 0.3f, [&](float x, int i) {
    // Works in groups of six: places 0 to 3 get a bar, and 4 and 5 stay open as a window. The mat
    // is drawn once, at place 4, and moved by half the 0.3 spacing to lie in the middle of the
    // opening.
    if (i % 6 < 4) return b.Block({x, 1, 0.1f}, {0.05f, 0.7f, 0.05f}, kBrass);
    if (i % 6 == 4) b.Tile({x + 0.15f, 1.03f, -0.15f}, {0.55f, 0.4f}, kForest);
  });
}

void CashMachine(MeshBuilder& b, const Look& look) {
  b.Block({0, 0, 0.15f}, {1.1f, 1.7f, 0.6f}, look.color, 0.1f);
  b.Block({0, 0, -0.25f}, {1, 0.8f, 0.4f}, kSteel, 0.05f);
  b.Tile({0, 0.81f, -0.27f}, {0.45f, 0.22f}, kInk);
  // The screen is 0.01 in front of the body, whose face is at 0.15 - 0.3 = -0.15.
  b.Glowing([&] { b.Panel({0, 1.2f, -0.16f}, {0.7f, 0.5f}, kSky); });
}

void Stage(MeshBuilder& b, const Look& look) {
  const Vec2 size = look.size;
  b.Block({}, {size.x, 0.6f, size.y}, kMahogany);
  Across(size.y, 0.5f, [&](float z, int i) {
    b.Tile({0, 0.61f, z}, {size.x - 0.2f, 0.46f}, kPine.Shaded(i % 2 ? 1 : 0.94f));
  });
  const float back = size.y / 2 - 0.3f;
  b.Block({0, 0.6f, back + 0.15f}, {size.x, 3.6f, 0.2f}, kNavy);
  Across(size.x, 0.55f, [&](float x, int i) {
    const float aside = std::abs(x) / (size.x / 2);
    // The share aside runs from 0 in the middle to about 1 at the ends. Beyond 0.62 a fold drops
    // 3.7 from 4.3, right down to the stage floor at 0.6; nearer the middle the drop follows a
    // parabola, 0.7 at the centre and 1.25 halfway out.
    const float drop = aside > 0.62f ? 3.7f : 0.7f + 2.2f * aside * aside;
    b.Cone({x, 4.3f - drop, back - 0.3f}, 0.36f, 0.3f, drop, look.color.Shaded(i % 2 ? 1.15f : 0.9f), 5);
  });
  b.Block({0, 4.2f, back - 0.2f}, {size.x + 0.2f, 0.3f, 0.95f}, kGold, 0.1f);
  b.Mirrored([&] { b.Extrude({{0.6f, 0.6f}, {1.9f, 2}, {3.2f, 0.6f}}, back - 0.15f, back, kTeal); });
  // Stays on to the end of the function, so the disc behind, the pool of light and the footlights
  // glow as well.
  b.glow = 1;
  Wheel(b, {0, 2.5f, back}, 0.55f, 0.06f, kLamplight, 12);
  b.Disc({0, 0.62f, -0.2f}, 1.2f, Rgb(0xFFE9B8));
  Across(size.x - 0.6f, 1, [&](float x, int) {
    b.Dome({x, 0.6f, 0.2f - size.y / 2}, Vec3(0.16f), kLamplight, 5);
  });
}

void Harp(MeshBuilder& b, const Look& look) {
  b.Block({}, {1.1f, 0.18f, 0.6f}, look.color, 0.05f);
  b.Rod({-0.4f, 0.1f, 0}, {-0.45f, 2.1f, 0}, 0.08f, look.color);
  b.Rod({-0.25f, 0.15f, 0}, {0.65f, 1.6f, 0}, 0.17f, look.color, 6, 0.08f);
  b.Rod({-0.5f, 2.05f, 0}, {0.65f, 1.6f, 0}, 0.09f, look.color);
  Across(0.75f, 0.15f, [&](float x, int) {
    // The lower ends climb at 1.6 per unit, like the thick rod below, and the upper ends, at 1.8 -
    // 0.4x, fall like the rod above. At x 0.2 a string runs from 1.02 to 1.72.
    b.Block({x + 0.1f, 0.7f + x * 1.6f, 0}, {0.03f, 1.1f - x * 2, 0.03f}, kSnow);
  });
}

void Cello(MeshBuilder& b, const Look& look) {
  b.At({{0, 0.1f, -0.3f}, {24, 0, 0}}, [&] {
    Wheel(b, {0, 0.45f, 0}, 0.45f, 0.24f, look.color);
    // Overlaps the lower wheel between y 0.67 and 0.9 to form the waist, and is 0.01 thinner so
    // that their faces do not coincide.
    Wheel(b, {0, 1.02f, 0}, 0.35f, 0.23f, look.color);
    b.Block({0, 0.35f, -0.14f}, {0.1f, 1.6f, 0.07f}, kInk);
    b.Sphere({0, 2, -0.12f}, 0.1f, look.color, 5);
  });
}

void MusicStand(MeshBuilder& b, const Look& look) {
  b.Lathe({}, {{0.25f, 0}, {0.03f, 0.12f}, {0.03f, 1.05f}}, look.color, 5);
  b.At({{0, 1.1f, 0}, {-40, 0, 0}}, [&] {
    b.Box({}, {0.75f, 0.04f, 0.52f}, look.color);
    b.Mirrored([&] { b.Tile({0.17f, 0.03f, 0}, {0.3f, 0.42f}, kSnow); });
  });
}

void Kettledrum(MeshBuilder& b, const Look& look) {
  b.Lathe({}, {{0.35f, 0}, {0.15f, 0.15f}, {0.52f, 0.45f}, {0.62f, 0.9f}, {0.54f, 0.9f}}, look.color);
  // The skin lies 0.01 below the rim, and its radius of 0.56 reaches under the rim's inner edge at
  // 0.54, which leaves no gap.
  b.Disc({0, 0.89f, 0}, 0.56f, kCream, 10);
}

void CostumeRail(MeshBuilder& b, const Look& look) {
  const float half = look.size.x / 2;
  b.Rod({-half, 1.55f, 0}, {half, 1.55f, 0}, 0.04f, kSilver, 4);
  b.Mirrored([&] { b.Taper({half, 0, 0}, {0.08f, 0.7f}, {0.08f, 0.08f}, 1.58f, kSteel); });
  Across(look.size.x - 0.3f, 0.36f, [&](float x, int i) {
    // What the hem gains in height the garment loses in length, so the tops stay at 1.5, just
    // under the rail, for all three lengths.
    b.Taper({x, 0.3f + 0.15f * static_cast<float>(i % 3), 0}, {0.26f, 0.9f}, {0.16f, 0.45f},
            1.2f - 0.15f * static_cast<float>(i % 3), Assorted(i));
  });
}

// Chair row, staircase, teller counter, stage and costume rail follow the size given here. The
// others are drawn at fixed dimensions, so a new size would not reshape them and would no longer
// agree with what is drawn.
constexpr Piece kPieces[] = {
    {"giant ring", GiantRing, {kWine, {3.7f, 3.7f}}, Solid::Round, 4},
    {"necklace stand", NecklaceStand, {kNavy, {0.85f, 0.85f}}, Solid::Round},
    {"mirror", Mirror, {kSilver, {1.1f, 0.6f}}},
    {"giant gavel", GiantGavel, {kNavy, {6, 3}}, Solid::Box, 4},
    {"lectern", Lectern, {kMahogany, {1.2f, 0.85f}}},
    {"chair row", ChairRow, {kRed, {3.4f, 0.8f}}},
    {"luggage cart", LuggageCart, {kWine, {1.7f, 1}}},
    {"staircase", Staircase, {kWine, {7, 4}}, Solid::Box, 4},
    {"vault door", VaultDoor, {kSteel, {4, 1.9f}}, Solid::Box, 4},
    {"teller counter", TellerCounter, {kWalnut, {5.4f, 1}}},
    {"cash machine", CashMachine, {kForest, {1.1f, 0.9f}}},
    {"stage", Stage, {kRed, {11, 4}}},
    {"harp", Harp, {kOak, {1.2f, 0.6f}}},
    {"cello", Cello, {kTerracotta, {0.9f, 0.9f}}},
    {"music stand", MusicStand, {kCharcoal, {0.5f, 0.5f}}, Solid::Round},
    {"kettledrum", Kettledrum, {kCopper, {1.25f, 1.25f}}, Solid::Round},
    {"costume rail", CostumeRail, {kSteel, {2.8f, 0.9f}}},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Piece> MidtownPieces() { return kPieces; }

}  // namespace lf::furnishing
