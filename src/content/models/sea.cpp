/*
 * Builds the open water, the landmarks standing in it and a piranha. Heights hang on kSeaLevel,
 * with foam and shallows laid slightly above it so that they don't lie in the same plane as the
 * water. The water is a grid of triangles whose corners and shades come from fixed seeds, so it
 * looks the same on every run. Each mesh is built once and shared.
 */
#include "content/models/sea.h"

#include <array>
#include <cmath>

#include "content/models/palette.h"
#include "engine/math/random.h"
#include "engine/render/mesh_builder.h"

namespace lf {
namespace {

using namespace paint;

constexpr Color kDeep = Rgb(0x1E63C8);
constexpr Color kShallow = Rgb(0x2FA5E6);
constexpr Color kSand = Rgb(0xFFDF9E);

/// A corner of the water's facets, shifted so that no grid shows.
Vec3 SeaCorner(int column, int row) {
  constexpr float kFacet = 2.6f;
  // Seeding by grid position gives a corner the same shift each time it is asked for, so
  // neighbouring triangles meet without cracks. Rows stay far below 1000, so no two corners share
  // a seed, and the offset keeps the smallest one positive, at 71988.
  Random jitter(static_cast<uint64_t>(column * 1000 + row + 100'000));
  // With at most 0.3 of a cell each way, neighbouring corners stay at least 0.4 of a cell apart
  // along the grid and can't change places.
  const float x = static_cast<float>(column) + jitter.Range(-0.3f, 0.3f);
  const float z = static_cast<float>(row) + jitter.Range(-0.3f, 0.3f);
  return {x * kFacet, kSeaLevel, z * kFacet};
}

void Shallows(MeshBuilder& b, float radius) {
  b.Disc({0, kSeaLevel + 0.02f, 0}, radius + 1.1f, Rgb(0x45C6EE), 11);
  b.Disc({0, kSeaLevel + 0.04f, 0}, radius + 0.3f, kFoam, 11);
}

void Palm(MeshBuilder& b, Vec3 foot, Vec3 lean) {
  Vec3 top = foot;
  for (int joint = 1; joint <= 4; ++joint) {
    // The lean grows with each joint, which bends the trunk. Over four joints it adds up to ten
    // times `lean`, so -0.1 moves the crown 1 to the side at a height of 3.4.
    const Vec3 next = top + kUp * 0.85f + lean * static_cast<float>(joint);
    b.Rod(top, next, 0.2f, joint % 2 ? kOak : kPine, 6, 0.25f);
    top = next;
  }
  b.At({top}, [&] {
    b.Around(7, [&](int leaf) {
      b.At({{0, 0, 0.95f}, {18, 0, 0}}, [&] {
        b.Ellipsoid({}, {0.4f, 0.1f, 1.1f}, leaf % 2 ? kLeaf : kLime, 6);
      });
    });
    b.Around(3, [&](int) { b.Sphere({0.28f, -0.25f, 0}, 0.2f, kWalnut, 6); });
  });
}

void Rock(MeshBuilder& b, Vec3 at, float size, Color color) {
  // The height in `at` counts from the water, unlike a palm's foot. The turn is derived from the
  // size, so rocks of different sizes don't face the same way: 0.9 gives 153 degrees.
  b.At({at + kUp * kSeaLevel, {0, size * 170, 0}}, [&] {
    b.Dome({}, {size, size * 0.95f, size * 0.8f}, color, 6);
  });
}

}  // namespace

MeshPtr SeaMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    Random shades(3);
    const auto facet = [&](Vec3 first, Vec3 second, Vec3 third) {
      // The wave spans 0.25 to 0.75 and the random part adds up to 0.14 either way, so the blend
      // stays between 0.11 and 0.89. Both triangles of a cell start at the same corner and differ
      // only by the random part.
      const float swell = 0.5f + 0.25f * std::sin(first.z * 0.45f + first.x * 0.2f);
      b.Triangle(first, second, third, Lerp(kDeep, kShallow, swell + shades.Range(-0.14f, 0.14f)));
    };
    // Covers x from about -73 to 73 and z from about -31 to 47. The shades are drawn in loop
    // order, so other bounds also reshuffle the pattern.
    for (int row = -12; row < 18; ++row) {
      for (int column = -28; column < 28; ++column) {
        facet(SeaCorner(column, row), SeaCorner(column, row + 1), SeaCorner(column + 1, row + 1));
        facet(SeaCorner(column, row), SeaCorner(column + 1, row + 1), SeaCorner(column + 1, row));
      }
    }
  });
  return mesh;
}

MeshPtr PalmIslandMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    Shallows(b, 3.4f);
    // The sand peaks at y = 0.2, so the palms' feet at 0 and -0.5 start inside it.
    b.Dome({0, kSeaLevel, 0}, {3.4f, 0.9f, 3.3f}, kSand, 11);
    Palm(b, {-0.8f, 0, 0.3f}, {-0.1f, 0, 0});
    Palm(b, {0.9f, -0.5f, -0.5f}, {0.13f, 0, -0.04f});
    Rock(b, {2.3f, 0.2f, 1.2f}, 0.9f, kSteel);
    b.Dome({-0.2f, 0, -1.4f}, {0.6f, 0.55f, 0.5f}, kLeaf, 6);
  });
  return mesh;
}

MeshPtr LighthouseMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    Shallows(b, 2.5f);
    Rock(b, {-1.5f, 0, -0.8f}, 1, kSlate);
    Rock(b, {1.6f, 0, -0.6f}, 0.9f, kSteel);
    b.Cone({0, kSeaLevel, 0}, 2.2f, 1.7f, 1, kSteel, 7);
    for (int band = 0; band < 4; ++band) {
      const auto level = static_cast<float>(band);
      // Each band begins with the radius at which the one below ends. Four bands of height 1
      // starting at 0.3 finish at 4.3, where the gallery sits.
      b.Cone({0, 0.3f + level, 0}, 1.15f - level * 0.1f, 1.05f - level * 0.1f, 1, band % 2 ? kRed : kSnow);
    }
    b.Block({0, 0.3f, -1.05f}, {0.5f, 0.8f, 0.2f}, kWalnut);
    b.Cylinder({0, 4.3f, 0}, 1.05f, 0.15f, kCharcoal);
    b.Glowing([&] { b.Cylinder({0, 4.45f, 0}, 0.62f, 1.1f, kLamplight); });
    b.Cone({0, 5.55f, 0}, 0.75f, 0, 0.7f, kRed);
  });
  return mesh;
}

MeshPtr RocksMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    Shallows(b, 1.2f);
    Rock(b, {-0.2f, 0, 0.2f}, 1.05f, kSteel);
    Rock(b, {0.7f, 0, -0.5f}, 0.6f, kSlate);
    Rock(b, {-0.6f, 0, -0.8f}, 0.4f, kSilver);
  });
  return mesh;
}

MeshPtr BuoyMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    // Inside this frame, heights count from the water's surface.
    b.At({kUp * kSeaLevel}, [&] {
      b.Cylinder(kUp * -0.3f, 0.55f, 0.55f, kRed);
      b.Cone(kUp * 0.25f, 0.38f, 0.27f, 0.45f, kSnow);
      b.Cone(kUp * 0.7f, 0.27f, 0.14f, 0.5f, kRed);
      b.Glowing([&] { b.Sphere(kUp * 1.35f, 0.2f, kLamplight); });
    });
  });
  return mesh;
}

MeshPtr PiranhaMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.smooth = true;
    b.Ellipsoid({0, 0.05f, -0.1f}, {0.3f, 0.42f, 0.56f}, kRed);
    b.Ellipsoid({0, -0.2f, 0.22f}, {0.27f, 0.18f, 0.36f}, kOrange);
    b.Ellipsoid({0, -0.02f, 0.32f}, {0.22f, 0.14f, 0.18f}, kInk, 6);
    b.Rod({0, 0.3f, -0.1f}, {0, 0.75f, -0.4f}, 0.17f, kWine, 4, 0);
    b.Mirrored([&] {
      b.Rod({0, 0.05f, -0.5f}, {0.3f, 0.25f, -1.05f}, 0.16f, kWine, 4, 0);
      b.Rod({0.2f, -0.05f, 0}, {0.58f, -0.05f, -0.3f}, 0.12f, kOrange, 4, 0);
      b.Sphere({0.18f, 0.3f, 0.2f}, 0.14f, kSnow, 6);
      b.Sphere({0.22f, 0.36f, 0.28f}, 0.07f, kInk, 5);
      for (const Vec2& tooth : std::array<Vec2, 2>{{{0.07f, 0.52f}, {0.19f, 0.43f}}}) {
        // The teeth point up from the lower jaw across the dark mouth, and mirroring makes two of
        // them four.
        b.Cone({tooth.x, -0.12f, tooth.y}, 0.06f, 0, 0.22f, kSnow, 4);
      }
    });
  });
  return mesh;
}

}  // namespace lf
