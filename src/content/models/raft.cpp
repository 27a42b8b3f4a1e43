/*
 * Builds the raft's deck, building pad, drifting chunk, railings, door and cargo. The floor pieces
 * put their top at y = 0 and hang down into the water at kSeaLevel. Railing, door frame and door
 * leaf are modelled along one edge only and share kEdge and kDoorHalf, so they fit each other and
 * the deck. Each mesh is built on the first request and then shared.
 */
#include "content/models/raft.h"

#include <array>

#include "content/models/palette.h"
#include "content/models/sea.h"
#include "engine/render/mesh_builder.h"

namespace lf {
namespace {

using namespace paint;

constexpr float kHalf = kRaftFloorSize / 2;
// Insets the posts: with a radius of 0.15 around 1.84 they reach 1.99, just inside the floor's
// edge at 2.
constexpr float kEdge = kHalf - 0.16f;
constexpr float kDoorHalf = 0.85f;

void Post(MeshBuilder& b, float x, float height) {
  b.Cylinder({x, 0, kEdge}, 0.15f, height, kWalnut, 6);
  b.Cylinder({x, height - 0.3f, kEdge}, 0.17f, 0.12f, kBone, 6);
}

// `from` must be the smaller x, since the length is to - from. Beside the door, 0.85 to 1.84 gives
// a rail 0.99 long.
void Rails(MeshBuilder& b, float from, float to) {
  for (const float height : {0.35f, 0.75f})
    b.Box({(from + to) / 2, height, kEdge}, {to - from, 0.2f, 0.14f}, kCream);
}

void Crate(MeshBuilder& b, const Placement& placement) {
  b.At(placement, [&] {
    b.Block({}, {0.8f, 0.76f, 0.8f}, kPine);
    // One corner post and one batten, repeated at quarter turns, frame all four sides. The posts
    // reach 0.44 where the box ends at 0.4, so they stand out.
    b.Around(4, [&](int) {
      b.Block({0.37f, 0, 0.37f}, {0.14f, 0.8f, 0.14f}, kWalnut);
      b.Block({0, 0.68f, 0.37f}, {0.6f, 0.12f, 0.14f}, kWalnut);
    });
  });
}

void Barrel(MeshBuilder& b, Vec3 at, Color color) {
  b.Lathe(at, {{0.3f, 0}, {0.38f, 0.42f}, {0.3f, 0.85f}, {0, 0.85f}}, color, 8);
  for (const float height : {0.18f, 0.62f}) b.Cylinder(at + kUp * height, 0.37f, 0.07f, kSilver, 8);
}

void Crates(MeshBuilder& b) {
  Crate(b, {{-0.25f, 0, 0.2f}, {0, 12, 0}});
  Crate(b, {{0.5f, 0, -0.4f}, {0, -20, 0}, Vec3(0.65f)});
}

void Barrels(MeshBuilder& b) {
  Barrel(b, {-0.38f, 0, 0.25f}, kBlue);
  Barrel(b, {0.38f, 0, -0.15f}, kTeal);
}

void Treasure(MeshBuilder& b) {
  b.Block({}, {1.25f, 0.55f, 0.8f}, kWine, 0.04f);
  b.At({{0, 0.55f, 0.4f}, {20, 0, 0}}, [&] { b.Block({}, {1.25f, 0.7f, 0.16f}, kWine, 0.04f); });
  // The bands are 0.02 higher and 0.04 deeper than the chest, so they show on its top, front and
  // back.
  b.Mirrored([&] { b.Block({0.42f, 0, 0}, {0.14f, 0.57f, 0.84f}, kBrass); });
  b.Glowing([&] { b.Dome({0, 0.55f, 0}, {0.55f, 0.28f, 0.34f}, kGold, 7); });
}

void Mast(MeshBuilder& b) {
  b.Cylinder({}, 0.11f, 4.4f, kWalnut, 6);
  b.Rod({-1.2f, 3.7f, -0.15f}, {1.2f, 3.7f, -0.15f}, 0.07f, kWalnut);
  for (int stripe = -2; stripe <= 2; ++stripe) {
    b.At({{0.44f * static_cast<float>(stripe), 2.6f, -0.45f}, {14, 0, 0}}, [&] {
      // In C++ -1 % 2 is -1, which still counts as true, so stripes -1 and 1 are both red and the
      // sail is symmetrical.
      b.Box({}, {0.44f, 2.2f, 0.05f}, stripe % 2 ? kRed : kSnow);
    });
  }
  b.Extrude({{0, 4.4f}, {0.9f, 4.15f}, {0, 3.9f}}, -0.03f, 0.03f, kGold);
}

}  // namespace

MeshPtr RaftDeckMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    constexpr std::array kPlanks = {kPine, Rgb(0xD9A060), Rgb(0xEDBE80), Rgb(0xDDA868), kPine, Rgb(0xD39858)};
    constexpr float kWidth = kRaftFloorSize / kPlanks.size();
    for (size_t i = 0; i < kPlanks.size(); ++i) {
      // Centres plank i in its slot: six slots of 0.667 put the first at -1.667 and the last at
      // 1.667. Each plank is 0.03 narrower than its slot, which leaves the gaps.
      const float x = (static_cast<float>(i) + 0.5f) * kWidth - kHalf;
      b.Block({x, -0.18f, 0}, {kWidth - 0.03f, 0.18f, kRaftFloorSize - 0.06f}, kPlanks[i], 0.03f);
      for (const float z : {-1.55f, 1.55f}) b.Disc({x, 0.005f, z}, 0.05f, kWalnut, 5);
    }
    // Closes the gaps from below with dark wood. Its top is at -0.16, 0.02 inside the planks.
    b.Block({0, -0.36f, 0}, {kRaftFloorSize - 0.1f, 0.2f, kRaftFloorSize - 0.1f}, kMahogany);
    for (const float x : {-1.3f, 0.0f, 1.3f})
      b.Rod({x, -0.62f, -kHalf - 0.1f}, {x, -0.62f, kHalf}, 0.38f, kBlue, 8);
    b.Tile({0, kSeaLevel + 0.03f, 0}, Vec2(kRaftFloorSize + 0.55f), kFoam);
  });
  return mesh;
}

MeshPtr RaftPadMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    constexpr float kReach = kHalf - 0.35f;
    for (int line = -2; line <= 2; ++line) {
      // Dividing by 3 spaces the bars 0.55 apart and leaves the places of lines -3 and 3 to the
      // yellow frame.
      const float at = kReach * static_cast<float>(line) / 3;
      b.Box({at, -0.06f, 0}, {0.07f, 0.05f, 2 * kReach}, kBone);
      b.Box({0, -0.07f, at}, {2 * kReach, 0.05f, 0.07f}, kBone);
    }
    b.Around(4, [&](int) {
      b.Rod({-kReach, -0.1f, kReach}, {kReach, -0.1f, kReach}, 0.12f, kYellow);
      b.Sphere({kReach, -0.35f, kReach}, 0.36f, kOrange);
    });
  });
  return mesh;
}

MeshPtr RaftChunkMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    for (int log = 0; log < 4; ++log) {
      // Puts the logs at z = -0.72, -0.24, 0.24 and 0.72. At a radius of 0.27 they overlap by 0.06
      // and their tops touch y = 0.
      const float z = 0.48f * (static_cast<float>(log) - 1.5f);
      b.Rod({-0.96f, -0.27f, z}, {0.96f, -0.27f, z}, 0.27f, log % 2 ? kOak : Rgb(0xCE9055), 8);
    }
    b.Mirrored([&] {
      b.Box({0.62f, -0.24f, 0}, {0.1f, 0.52f, 1.9f}, kBone);
      b.Rod({0.6f, -0.62f, -0.95f}, {0.6f, -0.62f, 0.95f}, 0.22f, kWalnut);
    });
    b.Tile({0, kSeaLevel + 0.03f, 0}, Vec2(2.35f), kFoam);
  });
  return mesh;
}

MeshPtr RaftRailingMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    for (const float x : {-kEdge, 0.0f, kEdge}) Post(b, x, 1.05f);
    Rails(b, -kEdge, kEdge);
    // The ring hangs against the rail's inner side: 1.66 plus its thickness of 0.11 meets the
    // rail's face at 1.77.
    b.At({{0.95f, 0.58f, kEdge - 0.18f}, {90, 0, 0}}, [&] { b.Torus({}, 0.3f, 0.11f, kOrange, 10); });
  });
  return mesh;
}

MeshPtr RaftDoorFrameMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.Mirrored([&] {
      Post(b, kEdge, 1.05f);
      Post(b, kDoorHalf, 1.5f);
      Rails(b, kDoorHalf, kEdge);
      b.Glowing([&] { b.Sphere({kDoorHalf, 1.65f, kEdge}, 0.2f, kLamplight); });
    });
  });
  return mesh;
}

MeshPtr RaftDoorLeafMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    for (const float x : {-0.51f, -0.17f, 0.17f, 0.51f})
      b.Block({x, 0.08f, kEdge}, {0.31f, 1.1f, 0.2f}, kRed, 0.05f);
    // The door posts leave a gap of 1.4, from -0.7 to 0.7, and these battens fill it exactly.
    // Changing kDoorHalf means changing the leaf too.
    for (const float height : {0.35f, 0.85f}) b.Box({0, height, kEdge}, {1.4f, 0.14f, 0.3f}, kWine);
  });
  return mesh;
}

MeshPtr CargoMesh(Cargo cargo) {
  // Listed in the order of Cargo. The first call builds all of them, and `at` throws for a value
  // outside the list.
  static const std::array meshes = {MakeMesh(Crates), MakeMesh(Barrels), MakeMesh(Treasure), MakeMesh(Mast)};
  return meshes.at(static_cast<size_t>(cargo));
}

MeshPtr HealthRingMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) { b.Ring({}, 0.55f, 0.85f, kWhite); });
  return mesh;
}

}  // namespace lf
