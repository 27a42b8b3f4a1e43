/*
 * Builds the meshes of four stalls out of simple shapes. Each public function gives MakeMesh a
 * lambda that first calls Booth for the shared counter, board and awning, then sets its own goods
 * in the same stall coordinates. The front is towards -z, so a detail that must be seen lies at a
 * smaller z than what it covers. A function-local static keeps the mesh: the first call builds it
 * and later calls return the same one.
 */
#include "content/models/garage.h"
#include "content/models/palette.h"
#include "engine/render/mesh_builder.h"

namespace lf::garage {
namespace {

using namespace paint;

// The counter's surface, where goods are placed by their base. Counter, board and goods follow a
// change of kStallSize.y, but the posts, the awning at 3.1 and the pieces hung on the board have
// fixed heights.
constexpr float kTop = kStallSize.y;
/// The face of the back board.
constexpr float kBoard = 1;

/// A counter, a back board, and an awning short enough for the camera to see under it.
void Booth(MeshBuilder& b, Color color, Color board) {
  // An odd count gives both ends the booth's colour, as stripes 0 and 8 are even. Stripe 4 lands
  // on x = 0.
  constexpr int kStripes = 9;
  constexpr float kStripe = kStallSize.x / kStripes;
  b.Block({}, {kStallSize.x - 0.3f, kTop - 0.1f, kStallSize.z - 0.3f}, color);
  for (const float x : {-1.4f, 0.0f, 1.4f}) b.Panel({x, 0.48f, -1.06f}, {1.15f, 0.55f}, color.Shaded(0.78f));
  // The slab's top comes out at exactly kTop. The body ends at kTop - 0.1, inside the slab, so no
  // gap shows.
  b.Box({0, kTop - 0.08f, 0}, {kStallSize.x, 0.16f, kStallSize.z}, kCream, 0.05f);
  b.Block({0, kTop, kBoard + 0.08f}, {kStallSize.x - 0.3f, 1.95f, 0.16f}, board);
  b.Mirrored([&] { b.Block({kStallSize.x / 2 - 0.12f, 0, kBoard}, {0.22f, 3.05f, 0.3f}, kWalnut); });
  for (const float x : {-1.5f, 0.0f, 1.5f}) b.Block({x, 0, 1.7f}, {1.3f, 1.1f, 0.9f}, kOak, 0.06f);
  for (int i = 0; i < kStripes; ++i) {
    const Color stripe = i % 2 ? kSnow : color;
    b.At({{(static_cast<float>(i) + 0.5f) * kStripe - kStallSize.x / 2, 3.1f, kBoard}, {-28, 0, 0}}, [&] {
      b.Box({}, {kStripe, 0.08f, 0.7f}, stripe);
      // Rounds the stripe's front edge, which is half the box's depth of 0.7 from its centre.
      b.Cylinder({0, -0.04f, -0.35f}, kStripe / 2, 0.08f, stripe, 10);
    });
  }
}

void Cross(MeshBuilder& b, Vec3 centre, float size, Color color) {
  b.Box(centre, {size, size / 3, 0.06f}, color);
  b.Box(centre, {size / 3, size, 0.06f}, color);
}

void Monitor(MeshBuilder& b, const Placement& placement, Color screen) {
  b.At(placement, [&] {
    b.Block({}, {0.4f, 0.2f, 0.3f}, kSlate);
    b.At({{0, 0.6f, 0}, {22, 0, 0}}, [&] {
      b.Box({}, {1.15f, 0.9f, 0.25f}, kCharcoal, 0.05f);
      b.glow = 1;
      b.Panel({0, 0, -0.13f}, {0.95f, 0.7f}, screen.Shaded(0.45f));
      // Shift and width grow together so that the bars share a left edge: at y = -0.2 the centre
      // is -0.16 and the width 0.44, at y = 0.2 they are 0 and 0.76, and both start at x = -0.38.
      for (const float y : {-0.2f, 0.0f, 0.2f})
        b.Panel({y * 0.4f - 0.08f, y, -0.14f}, {0.6f + y * 0.8f, 0.09f}, screen);
    });
  });
}

}  // namespace

MeshPtr CrewStallMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    Booth(b, kOrange, kNavy);
    for (const float x : {-1.4f, 0.0f, 1.4f}) {
      b.Cylinder({x, kTop, -0.3f}, 0.52f, 0.08f, kWalnut);
      b.Dome({x, kTop, -0.3f}, {0.46f, 0.55f, 0.34f}, kOrange);
    }
  });
  return mesh;
}

MeshPtr GunStallMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    Booth(b, kRed, kPine);
    b.Tile({-0.55f, kTop + 0.005f, -0.25f}, {3, 1.5f}, kLeaf);
    b.Block({1.6f, kTop, -0.5f}, {0.85f, 0.35f, 0.7f}, kForest, 0.04f);
    for (const float x : {1.35f, 1.6f, 1.85f}) {
      b.Cylinder({x, kTop + 0.35f, -0.5f}, 0.09f, 0.3f, kGold, 6);
      b.Cone({x, kTop + 0.65f, -0.5f}, 0.09f, 0, 0.2f, kCopper, 6);
    }
    float radius = 0.62f;
    // Goes from the largest ring to the smallest, and radius / 6 makes each smaller one stick out
    // further. The first ends at z = 0.963 and the last, of radius 0.14, at 0.883, so none hides
    // the next.
    for (const Color ring : {kRed, kSnow, kRed, kYellow}) {
      b.Rod({1.35f, 1.9f, kBoard}, {1.35f, 1.9f, kBoard - 0.14f + radius / 6}, radius, ring, 14);
      radius -= 0.16f;
    }
  });
  return mesh;
}

MeshPtr HealthStallMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    Booth(b, kLeaf, kGlass);
    b.Cylinder({0, kTop, -0.3f}, 0.5f, 0.12f, kGold);
    b.At({{0, kTop + 0.12f, -0.45f}, {28, 0, 0}, Vec3(1.35f)}, [&] {
      b.glow = 0.35f;
      b.Mirrored([&] {
        // Half a heart, with its straight side on x = 0, where the mirrored half joins it.
        b.Extrude(
            {{0, 0}, {0.5f, 0.5f}, {0.58f, 0.72f}, {0.5f, 0.94f}, {0.3f, 1.04f}, {0.12f, 0.98f}, {0, 0.82f}},
            -0.14f, 0.14f, kRed);
      });
    });
    b.At({{-1.45f, kTop, -0.45f}, {0, -12, 0}}, [&] {
      b.Block({}, {1.05f, 0.5f, 0.8f}, kSnow, 0.07f);
      b.At({{0, 0.5f, 0}, {90, 0, 0}}, [&] { Cross(b, {}, 0.55f, kLeaf); });
    });
    for (const auto& [base, color] :
         {std::pair(Vec3(1.2f, kTop, -0.7f), kSky), std::pair(Vec3(1.8f, kTop, -0.45f), kPink),
          std::pair(Vec3(1.35f, kTop, 0.1f), kLime)}) {
      b.Lathe(base, {{0.16f, 0}, {0.3f, 0.25f}, {0.1f, 0.52f}, {0.1f, 0.68f}}, color, 8);
      // The cork starts 0.02 below the rim and is wider than the neck, so it covers the open end
      // of the lathed bottle.
      b.Cylinder(base + kUp * 0.66f, 0.12f, 0.12f, kOak, 6);
    }
    b.Mirrored([&] { Cross(b, {1.45f, 2, kBoard - 0.03f}, 0.7f, kLeaf); });
  });
  return mesh;
}

MeshPtr AlarmStallMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    Booth(b, kPurple, kNavy);
    Monitor(b, {{-1.5f, kTop, 0}, {0, -18, 0}}, kLime);
    Monitor(b, {{1.5f, kTop, 0}, {0, 18, 0}}, kSky);
    b.Block({-1.35f, kTop, -0.8f}, {1, 0.07f, 0.36f}, kSlate);
    b.Cylinder({1.5f, kTop, -0.75f}, 0.27f, 0.1f, kCharcoal);
    b.Glowing([&] { b.Dome({1.5f, kTop + 0.1f, -0.75f}, {0.22f, 0.34f, 0.22f}, kRed); });
    b.At({{0, kTop + 0.75f, -0.35f}, {28, 0, 0}}, [&] {
      b.Rod({0, 0, -0.2f}, {0, 0, 0.2f}, 0.68f, kRed, 16);
      b.Rod({0, 0, -0.23f}, {0, 0, 0}, 0.54f, kSnow, 16);
      b.Rod({0, 0, -0.25f}, {0, 0.42f, -0.25f}, 0.045f, kInk, 4);
      b.Rod({0, 0, -0.25f}, {0.28f, -0.12f, -0.25f}, 0.05f, kInk, 4);
      b.Mirrored([&] {
        b.At({{0.4f, 0.58f, 0}, {0, 0, -35}}, [&] { b.Dome({}, {0.3f, 0.28f, 0.3f}, kGold); });
        b.Rod({0.3f, -0.5f, 0}, {0.48f, -0.85f, 0}, 0.06f, kGold);
      });
    });
  });
  return mesh;
}

}  // namespace lf::garage
