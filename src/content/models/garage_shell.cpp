/*
 * Builds the fixed shell of the garage, floor and walls, along with two glowing floor markers.
 * FloorMesh and WallsMesh combine the helpers in one mesh each, keep it in a static and seed their
 * random generators with constants, so the planks and bricks come out the same on each run. The
 * layout follows the dimensions in garage.h, with the gate at kNorth. Flat floor layers are
 * ordered by small steps in height, and a new layer has to fit into that order.
 */
#include <algorithm>
#include <cmath>

#include "content/models/garage.h"
#include "content/models/palette.h"
#include "engine/math/random.h"
#include "engine/render/mesh_builder.h"

namespace lf::garage {
namespace {

using namespace paint;

constexpr Color kPlank = Rgb(0xDDA263);
constexpr Color kConcrete = Rgb(0x9AA3BC);
constexpr Color kBrick = Rgb(0xC4573F);
constexpr Color kDado = Rgb(0x2A8F8C);
// Back is the gate wall at kNorth and front the one at kSouth, so the walls get lower toward -z,
// the side that the pieces face.
constexpr float kBackHeight = 3.8f;
constexpr float kSideHeight = 2.3f;
constexpr float kFrontHeight = 0.9f;

void Planks(MeshBuilder& b, Random& random) {
  constexpr int kRows = 20;
  constexpr float kWidth = 2 * kHalfWidth / kRows;
  // This darker sheet under the planks shows through the 0.06 gaps between them as the seams.
  b.Tile({0, 0, (kNorth + kSouth) / 2}, {2 * kHalfWidth, kNorth - kSouth}, kPlank.Shaded(0.76f));
  for (int row = 0; row < kRows; ++row) {
    const float x = -kHalfWidth + (static_cast<float>(row) + 0.5f) * kWidth;
    for (float z = kSouth; z < kNorth;) {
      // Each plank adds at least 2.5 until the last is cut off at kNorth, which ends the loop.
      // That remainder can be shorter than the 0.06 gap, hence the clamp to zero below. Length and
      // shade are drawn in separate statements, which fixes the order of the random draws.
      const float end = std::min(z + random.Range(2.5f, 5.5f), kNorth);
      b.Tile({x, 0.004f, (z + end) / 2}, {kWidth - 0.06f, std::max(end - z - 0.06f, 0.0f)},
             kPlank.Shaded(random.Range(0.92f, 1.05f)));
      z = end;
    }
  }
}

void Bay(MeshBuilder& b) {
  b.Tile({0, 0.008f, 9.3f}, {5.8f, 10.8f}, kInk);
  for (float z = 4.1f; z < 14.4f; z += 0.9f) b.Tile({0, 0.011f, z + 0.1f}, {5.8f, 0.45f}, kYellow);
  // The concrete is 0.6 narrower than the striped sheet and lies above it, so the stripes remain
  // visible as a 0.3 border on either side. The next slab carries on from z = 14.7 to 19.9, out
  // past the gate.
  b.Tile({0, 0.014f, 9.3f}, {5.2f, 10.8f}, kConcrete);
  b.Tile({0, 0.014f, 17.3f}, {5.2f, 5.2f}, kConcrete);
  for (const float z : {7.6f, 11.2f, 14.7f}) b.Tile({0, 0.017f, z}, {5.2f, 0.06f}, kConcrete.Shaded(0.85f));
}

void Rugs(MeshBuilder& b) {
  b.At({{0, 0.008f, -2.5f}}, [&] {
    const Color rings[] = {kCream, kWine, kGold, kWine, kRed};
    const float radii[] = {2.75f, 2.6f, 2.15f, 2, 1.5f};
    // Radii shrink as the discs rise, so each leaves a rim of the one below visible. The top disc
    // is at 0.008 in this frame, under the star at 0.012.
    for (int i = 0; i < 5; ++i) b.Disc({0, 0.002f * static_cast<float>(i), 0}, radii[i], rings[i], 32);
    b.Around(8, [&](int index) {
      const float reach = index % 2 ? 0.85f : 1.35f;
      b.Triangle({-0.26f, 0.012f, 0}, {0, 0.012f, reach}, {0.26f, 0.012f, 0}, kCream);
    });
  });
  b.At({{-5, 0.008f, -13}}, [&] {
    b.Tile({}, {6, 4.6f}, kCream);
    b.Tile({0, 0.003f, 0}, {5.6f, 4.2f}, kTeal);
    for (const float x : {-2.2f, -1.1f, 0.0f, 1.1f, 2.2f})
      b.Tile({x, 0.006f, 0}, {0.3f, 4.2f}, kTeal.Shaded(1.2f));
  });
  // The rugs reuse the same heights because none of them overlaps another or the bay. Moving one
  // onto another would put surfaces in the same plane.
  b.Tile({-5.8f, 0.008f, 10.6f}, {4.9f, 4.4f}, kGold);
  b.Tile({-5.8f, 0.011f, 10.6f}, {4.5f, 4}, kForest);
  b.Tile({5.2f, 0.008f, -13.1f}, {6.2f, 5}, kGold);
  b.Tile({5.2f, 0.011f, -13.1f}, {5.8f, 4.6f}, kPurple.Shaded(0.75f));
}

/// Along x about the origin, with the room toward -z.
void Wall(MeshBuilder& b, Random& random, float length, float height) {
  constexpr float kMiddle = kWallThickness / 2;
  b.Block({0, 0, kMiddle}, {length, height, kWallThickness}, kBrick);
  b.Block({0, height, kMiddle}, {length + 0.2f, 0.2f, kWallThickness + 0.2f}, kSlate, 0.06f);
  // The cap matters for the front wall: at a height of 0.9 the panelling stops at 0.9 instead of
  // 1.1.
  const float dado = std::min(1.1f, height);
  b.Block({0, 0, 0}, {length, dado, 0.1f}, kDado);
  b.Block({0, 0, 0}, {length, 0.22f, 0.2f}, kCream);
  b.Block({0, dado, 0}, {length, 0.1f, 0.18f}, kCream);
  bool staggered = false;
  // Rows start above the panelling and stop 0.15 short of the top: a height of 2.3 gives two rows,
  // 3.8 gives six and 0.9 gives none. Alternate rows shift by 0.45, half the brick spacing.
  for (float y = 1.45f; y < height - 0.15f; y += 0.42f, staggered = !staggered) {
    for (float x = (staggered ? 0.95f : 0.5f) - length / 2; x < length / 2 - 0.45f; x += 0.9f) {
      b.Panel({x, y, -0.01f}, {0.82f, 0.34f}, kBrick.Shaded(random.Range(1.04f, 1.24f)));
    }
  }
}

/// Bulbs on a wire that sags between two hooks.
void FairyLights(MeshBuilder& b, Vec3 from, Vec3 to) {
  constexpr int kBulbs = 7;
  constexpr Color kColors[] = {kLamplight, kPink, kSky, kLime};
  Vec3 previous = from;
  for (int i = 1; i <= kBulbs; ++i) {
    const float t = static_cast<float>(i) / kBulbs;
    // The sine is 0 at both hooks and 1 midway, so the wire drops by up to 0.4. Bulbs hang from
    // the end of each segment, including the last hook but not the first, so strands joined end to
    // end do not double a bulb.
    const Vec3 point = Lerp(from, to, t) - kUp * (0.4f * std::sin(kPi * t));
    b.Rod(previous, point, 0.025f, kInk, 3);
    b.Glowing([&] { b.Sphere(point - kUp * 0.12f, 0.13f, kColors[i % 4], 5); });
    previous = point;
  }
}

void Pinboard(MeshBuilder& b) {
  b.Box({}, {4.2f, 2, 0.12f}, kWalnut, 0.04f);
  b.Panel({0, 0, -0.07f}, {3.9f, 1.7f}, kPine);
  const Vec3 pins[] = {
      {-1.4f, 0.4f, 0}, {-0.6f, -0.35f, 0}, {0.1f, 0.42f, 0}, {0.8f, -0.3f, 0}, {1.45f, 0.35f, 0}};
  const Color photos[] = {kSky, kGold, kPink, kLeaf, kPurple};
  for (int i = 0; i < 5; ++i) {
    b.At({pins[i], {0, 0, i % 2 ? 8 : -6}}, [&] {
      b.Panel({0, 0, -0.08f}, {0.64f, 0.7f}, kSnow);
      b.Panel({0, 0.05f, -0.09f}, {0.5f, 0.46f}, photos[i]);
    });
    const Vec3 head{0, 0.28f, -0.12f};
    // The thread joins each pin to the one before it, so five photos get four threads. It runs at
    // z = -0.12, in front of the pictures at -0.09.
    if (i > 0) b.Rod(pins[i - 1] + head, pins[i] + head, 0.03f, kRed, 4);
  }
}

void Gate(MeshBuilder& b) {
  b.Mirrored([&] {
    // The pillar spans x = 2.3 to 2.9 and so covers the end of the wall, which starts at 2.4.
    b.Block({kGateHalfWidth + 0.2f, 0, 0.3f}, {0.6f, 4.2f, 1.1f}, kSlate, 0.08f);
    for (const float y : {0.3f, 1.0f, 1.7f})
      b.Panel({kGateHalfWidth + 0.2f, y, -0.26f}, {0.6f, 0.35f}, kYellow);
    b.Glowing([&] { b.Dome({kGateHalfWidth + 0.2f, 4.2f, 0.3f}, {0.24f, 0.36f, 0.24f}, kOrange); });
  });
  b.Rod({-kGateHalfWidth, 3.75f, 0.3f}, {kGateHalfWidth, 3.75f, 0.3f}, 0.42f, kSilver, 8);
  for (const float x : {-1.5f, 1.5f})
    b.Rod({x - 0.1f, 3.75f, 0.3f}, {x + 0.1f, 3.75f, 0.3f}, 0.46f, kSlate, 8);
}

}  // namespace

MeshPtr FloorMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    Random random(1);
    Planks(b, random);
    Bay(b);
    Rugs(b);
  });
  return mesh;
}

MeshPtr WallsMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    Random random(2);
    // Walls draw their brick shades from one shared generator, so changing a wall's size or place
    // in the order also changes the shades of those built after it.
    constexpr float kOuter = kHalfWidth + kWallThickness;
    b.Mirrored([&] {
      // The gate wall runs from 2.4 to 9.3: centre 5.85, length 6.9. It needs no turn because its
      // room side is already -z; the side walls turn by 90 degrees and the front wall by 180.
      b.At({{(kOuter + kGateHalfWidth) / 2, 0, kNorth}},
           [&] { Wall(b, random, kOuter - kGateHalfWidth, kBackHeight); });
      b.At({{kHalfWidth, 0, (kNorth + kSouth) / 2}, {0, 90, 0}},
           [&] { Wall(b, random, kNorth - kSouth, kSideHeight); });
      // Posts stand at z = -16, -10, -4, 2 and 8. The last strand ends at 14, on the gate wall,
      // which needs no post.
      for (float z = kSouth; z < kNorth - 1; z += 6) {
        b.Block({kHalfWidth + 0.25f, 0, z}, {1, kSideHeight + 0.5f, 0.8f}, kWalnut, 0.08f);
        FairyLights(b, {kHalfWidth - 0.3f, kSideHeight + 0.4f, z},
                    {kHalfWidth - 0.3f, kSideHeight + 0.4f, z + 6});
      }
    });
    b.At({{0, 0, kSouth}, {0, 180, 0}}, [&] { Wall(b, random, 2 * kOuter, kFrontHeight); });
    b.At({{0, 0, kNorth}}, [&] { Gate(b); });
    b.At({{-5.8f, 2.45f, kNorth - 0.1f}}, [&] { Pinboard(b); });
  });
  return mesh;
}

// Size and colour vary, so this builds a new mesh on each call instead of keeping one. Both sides
// of `size` should be at least 1.2, twice the corner radius, or the corner centres cross over and
// the outline folds.
MeshPtr PadMesh(Vec2 size, Color color) {
  return MakeMesh([=](MeshBuilder& b) {
    const auto slab = [&](float inset, float top, Color shade) {
      std::vector<Vec2> outline;
      const float radius = 0.6f - inset;
      for (int i = 0; i < 16; ++i) {
        const int corner = i / 4;
        const float angle = glm::radians(static_cast<float>(corner * 90 + i % 4 * 30));
        const Vec2 side{corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1};
        // Each corner gets four points, 30 degrees apart. For a size of 4 by 3 without inset, i =
        // 5 is corner 1 at 120 degrees: centre (-1.4, 0.9), point about (-1.7, 1.42). The centres
        // ignore the inset, so the borders stay even; an inset must stay below 0.6.
        outline.push_back(side * (size / 2.0f - 0.6f) + radius * Vec2(std::cos(angle), std::sin(angle)));
      }
      b.Prism(outline, 0, top, shade);
    };
    b.glow = 0.7f;
    // Each slab is smaller and slightly taller than the last, so all three show as bands. The
    // lowest top, 0.022, still clears the round rug's star at 0.008 + 0.012 = 0.02.
    slab(0, 0.022f, kSnow);
    slab(0.13f, 0.026f, color);
    slab(0.42f, 0.03f, Lerp(color, kWhite, 0.25f));
  });
}

MeshPtr ChevronMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.glow = 1;
    b.Prism({{0, 0.4f}, {0.75f, -0.1f}, {0.75f, -0.5f}, {0, 0}, {-0.75f, -0.5f}, {-0.75f, -0.1f}}, 0, 0.04f,
            kSnow);
  });
  return mesh;
}

}  // namespace lf::garage
