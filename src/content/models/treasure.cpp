/*
 * Builds the meshes of what can be stolen besides statues: picture frames, the canvas in them, and
 * heaps of cash, gems or gold, along with an easel. The public functions build a mesh on its first
 * request and keep it, by tier or by kind and tier where these matter. LootMesh picks the heap's
 * builder from a table by LootKind. Higher tiers add pieces or enlarge them, mostly through early
 * returns, so the order of the parts within a builder matters.
 */
#include "content/models/treasure.h"

#include <array>
#include <map>

#include "content/models/palette.h"
#include "engine/render/mesh_builder.h"

namespace lf {
namespace {

using namespace paint;

// Stands on its point: the lower cone widens from the origin to the girdle at 0.3, and the crown
// narrows to the flat top, whose lighter disc closes it.
void Gem(MeshBuilder& b, const Placement& placement, Color color) {
  b.At(placement, [&] {
    b.glow = 0.35f;
    b.Lathe({}, {{0, 0}, {0.3f, 0.3f}}, color.Shaded(0.85f), 6);
    b.Lathe({}, {{0.3f, 0.3f}, {0.18f, 0.44f}}, color, 6);
    b.Disc({0, 0.44f, 0}, 0.18f, Lerp(color, kWhite, 0.6f), 6);
  });
}

void PictureFrame(MeshBuilder& b, int tier) {
  const Color gilt = tier == 0 ? kBrass : kGold;
  const float width = 0.11f + 0.02f * static_cast<float>(tier);
  // The middle line of the bars. Their inner edge is half a width closer, exactly at the picture's
  // edge, so a wider frame grows outward and the opening fits the picture at any tier.
  const Vec2 edge = (kPictureSize + width) / 2.0f;
  b.glow = 0.2f;
  b.Mirrored([&] { b.Box({edge.x, 0, 0}, {width, kPictureSize.y, 0.14f}, gilt); });
  for (const float y : {-edge.y, edge.y}) {
    // Longer by two widths to fill the corners that the upright bars leave open.
    b.Box({0, y, 0}, {kPictureSize.x + 2 * width, width, 0.14f}, gilt);
    if (tier >= 2)
      b.Mirrored([&] { b.Box({edge.x, y, 0}, {width + 0.1f, width + 0.1f, 0.2f}, kYellow, 0.05f); });
    if (tier >= 4) b.Mirrored([&] { b.Ellipsoid({edge.x, y, 0}, {0.09f, 0.09f, 0.15f}, kTeal, 4); });
  }
  if (tier < 3) return;
  b.At({{0, edge.y, 0}}, [&] {
    b.Extrude(
        {{-0.4f, 0}, {-0.3f, 0.26f}, {-0.14f, 0.18f}, {0, 0.38f}, {0.14f, 0.18f}, {0.3f, 0.26f}, {0.4f, 0}},
        -0.08f, 0.08f, kYellow);
    b.Ellipsoid({0, 0.1f, 0}, {0.1f, 0.1f, 0.14f}, kRed, 4);
  });
}

/// Rows that each have one piece fewer than the row below.
void Pyramid(MeshBuilder& b, int rows, Vec2 pitch, const MeshBuilder::Pieces& piece) {
  for (int row = 0; row < rows; ++row) {
    for (int i = 0; i < rows - row; ++i) {
      // Centres each row, so pieces rest over the gaps below. Three rows at a pitch of 0.42 have x
      // at -0.42, 0, 0.42, then -0.21, 0.21, then 0.
      const float x = (static_cast<float>(i) - static_cast<float>(rows - row - 1) / 2) * pitch.x;
      // A fixed pattern instead of chance: the turn is -6, -2, 2 or 6 degrees. The bottom row of
      // three gets -6, 6 and 2.
      const auto askew = static_cast<float>((row * 5 + i * 3) % 4 * 4 - 6);
      b.At({{x, static_cast<float>(row) * pitch.y, 0}, {0, askew, 0}}, piece);
    }
  }
}

void Cash(MeshBuilder& b, int tier) {
  b.glow = 0.15f;
  b.At({{tier > 0 ? -0.15f : 0, 0, -0.1f}, {0, 25, 0}}, [&] {
    Pyramid(b, tier >= 2 ? 3 : 2, {0.42f, 0.2f}, [&] {
      b.Block({}, {0.38f, 0.19f, 0.74f}, Rgb(0x58D16A), 0.02f);
      // The band is slightly wider and higher than the notes, so it shows around them.
      b.Block({}, {0.4f, 0.2f, 0.18f}, kCream);
    });
  });
  if (tier == 0) return;
  // Comes after the bundles, which keep their flat faces; the sack alone is smoothed.
  b.smooth = true;
  b.At({{0.42f, 0, 0.42f}}, [&] {
    // The last point drops back from 0.95 to 0.88 on the axis, which makes a hollow mouth. The tie
    // below sits at the narrowest point, 0.76.
    b.Lathe({}, {{0.26f, 0}, {0.42f, 0.2f}, {0.38f, 0.5f}, {0.12f, 0.76f}, {0.24f, 0.95f}, {0, 0.88f}}, kPine,
            8);
    b.Torus({0, 0.76f, 0}, 0.13f, 0.045f, kWine, 6, 3);
    b.At({{0, 0.48f, -0.38f}, {-68, 0, 0}}, [&] { b.Cylinder({}, 0.16f, 0.03f, kGold, 8); });
  });
}

void Gems(MeshBuilder& b, int tier) {
  b.Block({}, {1.05f, 0.2f, 1.05f}, kWine, 0.08f);
  b.Around(4, [&](int) { b.Sphere({0.52f, 0.08f, 0.52f}, 0.08f, kGold, 4); });
  const float size = 1.25f + 0.15f * static_cast<float>(tier);
  Gem(b, {{0, 0.24f, -0.22f}, {38, 0, 0}, Vec3(size)}, tier == 0 ? kLime : kSky);
  if (tier == 0) return;
  Gem(b, {{-0.26f, 0.2f, -0.44f}, {35, -25, 10}, Vec3(0.75f)}, kPink);
  Gem(b, {{0.26f, 0.2f, -0.44f}, {35, 25, -10}, Vec3(0.75f)}, kYellow);
}

void GoldBars(MeshBuilder& b, int tier) {
  b.At({.euler = {0, -25, 0}}, [&] {
    b.Block({}, {tier == 0 ? 1.0f : 1.4f, 0.1f, 0.95f}, kWalnut);
    // Set after the board, so the bars glow and the wood does not.
    b.glow = 0.3f;
    b.At({{0, 0.1f, 0}}, [&] {
      Pyramid(b, tier == 0 ? 2 : 3, {0.42f, 0.22f}, [&] {
        b.Taper({}, {0.39f, 0.78f}, {0.26f, 0.66f}, 0.22f, Rgb(0xEE9F1E));
        // Just above the bar's top at 0.22, to avoid sharing its plane.
        b.Tile({0, 0.225f, 0}, {0.24f, 0.64f}, kYellow);
      });
    });
  });
}

}  // namespace

MeshPtr PictureFrameMesh(int tier) {
  static std::map<int, MeshPtr> meshes;
  MeshPtr& mesh = meshes[tier];
  if (!mesh) mesh = MakeMesh([tier](MeshBuilder& b) { PictureFrame(b, tier); });
  return mesh;
}

MeshPtr CanvasMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.glow = 0.6f;
    // Two panels back to back, so the canvas shows from both sides.
    b.Around(2, [&](int) { b.Panel({0, 0, -0.03f}, kPictureSize, kWhite); });
  });
  return mesh;
}

MeshPtr EaselMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    constexpr Vec3 kApex{0, 2.05f, 0.44f};
    b.Mirrored([&] { b.Rod({0.62f, 0, -0.3f}, kApex + Vec3(0.08f, 0, 0), 0.06f, kOak, 4); });
    b.Rod({0, 0, 0.75f}, kApex, 0.06f, kWalnut, 4);
    // At this height the front legs have leaned back to z -0.11, which is where the ledge's rear
    // edge lies, so it rests against them.
    b.Box({0, 0.53f, -0.24f}, {1.5f, 0.09f, 0.26f}, kOak);
    b.Box(kApex - Vec3(0, 0.12f, 0.06f), {0.42f, 0.12f, 0.14f}, kWalnut);
  });
  return mesh;
}

MeshPtr LootMesh(LootKind kind, int tier) {
  static std::map<std::pair<LootKind, int>, MeshPtr> meshes;
  // In the order of LootKind, whose value is the index.
  constexpr std::array kHeaps{Cash, Gems, GoldBars};
  MeshPtr& mesh = meshes[{kind, tier}];
  if (!mesh) mesh = MakeMesh([=](MeshBuilder& b) { kHeaps[static_cast<size_t>(kind)](b, tier); });
  return mesh;
}

}  // namespace lf
