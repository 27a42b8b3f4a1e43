/*
 * Builds the van's meshes from boxes, rods and drawn-out outlines: a body, an axle with two
 * wheels, and a pair of rear doors. VanBodyMesh runs Cab, Hold and Roof on one builder, so the
 * three share the van's coordinates, with the floor plane at y 0 and the nose toward +z. Each
 * getter keeps its mesh in a function-local static, so the recipe is set up at the first call and
 * later callers get the same mesh. Axles and doors are separate meshes around their own origins,
 * which lets them turn apart from the body.
 */
#include "content/models/van.h"

#include "content/models/palette.h"
#include "engine/render/mesh_builder.h"

namespace lf {
namespace {

using namespace paint;

constexpr Color kPaint = Rgb(0xF4F1EA);
constexpr Color kWindow = Rgb(0x4FA6D9);

/// An outline of (z, y) points, as the van is seen from its side, drawn out across it.
void Profile(MeshBuilder& b, const std::vector<Vec2>& outline, float halfWidth, Color color) {
  // Extrude works along z, and the turn of -90 about y lays that across the van while the
  // outline's first number becomes z. The cab's point {2.6f, 1.45f} thus ends up at z 2.6 and y
  // 1.45, near the nose.
  b.At({.euler = {0, -90, 0}}, [&] { b.Extrude(outline, -halfWidth, halfWidth, color); });
}

void Cab(MeshBuilder& b) {
  Profile(b, {{0.7f, 1.45f}, {0.7f, 2.5f}, {1.45f, 2.45f}, {2.05f, 1.6f}, {2.6f, 1.45f}}, 1.16f, kPaint);
  Profile(b, {{1.5f, 2.34f}, {1.55f, 2.36f}, {2.04f, 1.67f}, {1.98f, 1.64f}}, 1.02f, kWindow);
  // Half a width of 1.18 against the cab's 1.16 lets the side windows stand out by 0.02 on both
  // sides; with equal widths the faces would coincide and flicker.
  Profile(b, {{0.9f, 1.66f}, {0.9f, 2.3f}, {1.38f, 2.28f}, {1.8f, 1.66f}}, 1.18f, kWindow);
  b.Box({0, 0.98f, 1.68f}, {2.44f, 1, 2}, kRed, 0.12f);
  b.Box({0, 0.55f, 2.68f}, {2.5f, 0.28f, 0.3f}, kSteel, 0.07f);
  b.Box({0, 1.02f, 2.68f}, {1.1f, 0.42f, 0.06f}, kInk);
  for (const float y : {0.93f, 1.11f}) b.Box({0, y, 2.71f}, {1, 0.06f, 0.04f}, kSilver);
  b.Mirrored([&] {
    b.Box({1.34f, 1.8f, 1.72f}, {0.26f, 0.3f, 0.12f}, kCharcoal, 0.03f);
    b.Glowing([&] { b.Rod({0.86f, 1.08f, 2.6f}, {0.86f, 1.08f, 2.74f}, 0.21f, kLamplight, 8); });
  });
}

void Hold(MeshBuilder& b) {
  // The top of this floor is at 0.55 + 0.2 / 2 = 0.65, the height from which the takings below are
  // placed.
  b.Box({0, 0.55f, -0.9f}, {2.4f, 0.2f, 3.2f}, kSlate);
  b.Box({0, 0.42f, -2.62f}, {2.3f, 0.14f, 0.4f}, kSteel, 0.04f);
  b.Box({0, 1.6f, 0.66f}, {2.36f, 2, 0.12f}, kPaint);
  b.Box({0, 2.62f, -0.86f}, {2.52f, 0.26f, 3.34f}, kPaint, 0.1f);
  b.Mirrored([&] {
    b.Box({1.16f, 0.98f, -0.9f}, {0.14f, 1, 3.2f}, kRed);
    b.Box({1.16f, 2, -0.9f}, {0.14f, 1.04f, 3.2f}, kPaint);
    b.Box({1.2f, 1.5f, -0.9f}, {0.1f, 0.14f, 3.2f}, kInk);
    b.Glowing([&] { b.Box({1.16f, 1, -2.52f}, {0.18f, 0.42f, 0.08f}, Rgb(0xFF5A4A)); });
    // Dark arches behind the wheels: at 0.66 they are wider than the tyre's 0.52, and they end at
    // x 1.25, short of the tyre's outer face at 1.34.
    for (const float z : {-1.45f, 1.6f}) b.Rod({1.1f, 0.56f, z}, {1.25f, 0.56f, z}, 0.66f, kCharcoal, 10);
  });
  // Yesterday's takings.
  b.Block({-0.55f, 0.65f, -1.75f}, {0.8f, 0.7f, 0.8f}, kOak, 0.05f);
  b.Lathe({0.5f, 0.65f, -1.95f}, {{0.26f, 0}, {0.4f, 0.25f}, {0.12f, 0.66f}, {0.22f, 0.82f}, {0, 0.78f}},
          kPine, 8);
}

// The roof is what the camera sees, so it wears the gang's eye mask.
void Roof(MeshBuilder& b) {
  // The roof box ends at 2.62 + 0.13 = 2.75, so the drawing floats 0.005 above it. The mask, the
  // eyes and the pupils then rise in steps of 0.01, which keeps the flat layers from fighting over
  // the same depth.
  b.At({{0, 2.755f, -0.9f}}, [&] {
    b.Mirrored([&] {
      b.Prism({{0, -0.2f}, {0, 0.26f}, {0.5f, 0.44f}, {0.98f, 0.26f}, {0.86f, -0.26f}, {0.42f, -0.42f}}, 0,
              0.01f, kInk);
      b.Disc({0.46f, 0.02f, 0}, 0.21f, kSnow, 10);
      b.Disc({0.42f, 0.03f, 0}, 0.1f, kInk, 8);
    });
    for (const float z : {-1.2f, -0.9f, 0.9f, 1.2f}) b.Tile({0, 0, z}, {2.3f, 0.15f}, kRed);
  });
}

// Reaches from the hinge at x 0 to x -1.2. Hung at kVanHinge.x, 1.22, it stops 0.02 short of the
// van's middle.
void Door(MeshBuilder& b) {
  b.Box({-0.6f, 0.43f, 0}, {1.2f, 0.86f, 0.1f}, kRed);
  b.Box({-0.6f, 1.38f, 0}, {1.2f, 1.04f, 0.1f}, kPaint);
  b.Box({-0.6f, 1.42f, 0}, {0.76f, 0.52f, 0.13f}, kWindow);
  b.Box({-1.04f, 0.8f, 0}, {0.08f, 0.3f, 0.18f}, kSteel);
}

}  // namespace

MeshPtr VanBodyMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    Cab(b);
    Hold(b);
    Roof(b);
  });
  return mesh;
}

MeshPtr VanAxleMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.Mirrored([&] {
      b.Rod({0.95f, 0, 0}, {1.34f, 0, 0}, kVanWheelRadius, kInk, 12);
      // The hub ends at 1.38, 0.04 beyond the tyre, so that it is not hidden inside it.
      b.Rod({1.3f, 0, 0}, {1.38f, 0, 0}, 0.28f, kSilver, 5);
    });
  });
  return mesh;
}

MeshPtr VanDoorMesh(bool left) {
  static const MeshPtr rightDoor = MakeMesh(Door);
  static const MeshPtr leftDoor = MakeMesh([](MeshBuilder& b) {
    // The boxes are all centred on z 0, so half a turn makes the door reach toward +x without
    // changing its depth.
    b.At({.euler = {0, 180, 0}}, [&] { Door(b); });
  });
  return left ? leftDoor : rightDoor;
}

}  // namespace lf
