/*
 * Builds five hand weapons from boxes and rods laid out along z, with butts behind the origin and
 * barrels ahead of it. Each getter sets up its recipe at its first call and hands the same mesh to
 * everyone after that, so these are shapes to share, not to alter for one holder.
 */
#include "content/models/weapons.h"

#include "content/models/palette.h"
#include "engine/render/mesh_builder.h"

namespace lf {

using namespace paint;

MeshPtr RifleMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.Box({0, 0.1f, -0.16f}, {0.12f, 0.19f, 0.3f}, kOak);
    b.Box({0, 0.13f, 0.15f}, {0.15f, 0.18f, 0.36f}, kCharcoal);
    b.Box({0, 0.12f, 0.44f}, {0.14f, 0.15f, 0.24f}, kOak);
    // The box is centred inside the tilted frame, so it leans about its own middle rather than
    // swinging around the grip.
    b.At({{0, -0.05f, 0.22f}, {-20, 0, 0}}, [&] { b.Box({}, {0.09f, 0.26f, 0.12f}, kSlate); });
    b.Rod({0, 0.14f, 0.5f}, {0, 0.14f, 0.82f}, 0.045f, kCharcoal, 5);
    // The sight starts at 0.165, below the barrel's top at 0.185, so no gap shows between them.
    b.Box({0, 0.21f, 0.73f}, {0.04f, 0.09f, 0.05f}, kCharcoal);
  });
  return mesh;
}

MeshPtr MachineGunMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.Box({0, 0.1f, -0.18f}, {0.13f, 0.21f, 0.3f}, kCharcoal);
    b.Box({0, 0.14f, 0.22f}, {0.22f, 0.24f, 0.54f}, kGold, 0.03f);
    // Off centre on purpose of shape: it spans x -0.11 to 0.23, flush with the body on one side
    // and 0.12 proud on the other.
    b.Box({0.06f, -0.06f, 0.24f}, {0.34f, 0.24f, 0.24f}, kForest);
    b.Box({0, 0.31f, 0.26f}, {0.06f, 0.08f, 0.26f}, kCharcoal);
    b.Rod({0, 0.14f, 0.45f}, {0, 0.14f, 0.85f}, 0.095f, kCharcoal);
    b.Rod({0, 0.14f, 0.85f}, {0, 0.14f, 1.05f}, 0.05f, kSteel, 5);
    // Starts at 1.02, before the barrel ends at 1.05, so the two overlap.
    b.Rod({0, 0.14f, 1.02f}, {0, 0.14f, 1.16f}, 0.085f, kGold);
  });
  return mesh;
}

MeshPtr CarbineMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.Box({0, 0.13f, 0.16f}, {0.15f, 0.18f, 0.56f}, kCharcoal);
    b.Box({0, -0.05f, 0.2f}, {0.08f, 0.24f, 0.1f}, kSlate);
    b.Rod({0, 0.14f, 0.44f}, {0, 0.14f, 0.7f}, 0.055f, kSteel, 5);
  });
  return mesh;
}

MeshPtr PistolMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.Box({0, 0, 0}, {0.1f, 0.22f, 0.12f}, kInk);
    b.Box({0, 0.15f, 0.18f}, {0.13f, 0.14f, 0.52f}, kCharcoal);
    // Rises 0.025 above the slide, whose top is at 0.22.
    b.Box({0, 0.23f, 0.18f}, {0.07f, 0.03f, 0.46f}, kSilver);
  });
  return mesh;
}

MeshPtr BatonMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.smooth = true;
    // Begins at z -0.18, so a short end sticks out behind the hand.
    b.Rod({0, 0, -0.18f}, {0, 0, 0.6f}, 0.045f, kInk, 5, 0.07f);
    b.Rod({0, 0, 0.6f}, {0, 0, 0.74f}, 0.075f, kSilver, 5);
  });
  return mesh;
}

}  // namespace lf
