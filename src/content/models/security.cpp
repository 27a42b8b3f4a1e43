/*
 * Builds the vault, its wheel, the laser equipment, a guard's cone of sight and a torch. Sizes
 * that other code has to agree on, such as the hub, the laser's height and the reach of sight,
 * come from named constants and not from numbers typed here. Most meshes are single shared ones,
 * while laser tracks are kept one per length.
 */
#include "content/models/security.h"

#include <map>

#include "content/models/palette.h"
#include "engine/render/mesh_builder.h"

namespace lf {

using namespace paint;

MeshPtr VaultMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.Block({}, {3.2f, 2.7f, 0.8f}, kSlate, 0.1f);
    b.Block({}, {3.4f, 0.25f, 1}, kCharcoal, 0.05f);
    b.Block({0, 2.7f, 0}, {2.2f, 0.14f, 0.5f}, kPurple, 0.04f);
    // Turns the local y axis towards -z, so the door is stacked upwards here but faces out of the
    // front. The bolts at local y = 0.18 rest on the silver disc.
    b.At({{0, kVaultHub.y, -0.4f}, {-90, 0, 0}}, [&] {
      b.Cone({}, 1.22f, 1.16f, 0.08f, kPurple, 16);
      b.Cone({}, 1.08f, 0.98f, 0.18f, kSilver, 16);
      b.Around(8, [&](int) { b.Dome({0, 0.18f, 0.82f}, Vec3(0.08f), kSteel, 5); });
    });
    for (const float y : {0.85f, 1.85f}) b.Box({-1.2f, y, -0.5f}, {0.55f, 0.3f, 0.28f}, kBrass, 0.05f);
  });
  return mesh;
}

MeshPtr VaultWheelMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.At({.euler = {-90, 0, 0}}, [&] {
      b.Cylinder({}, 0.17f, 0.3f, kBrass, 8);
      b.Torus({0, 0.2f, 0}, 0.46f, 0.06f, kGold, 12, 4);
      // The spokes run to 0.68, past the rim at 0.46, and so form the handles.
      b.Around(5, [&](int) { b.Rod({0, 0.2f, 0}, {0, 0.2f, 0.68f}, 0.055f, kGold, 4); });
    });
  });
  return mesh;
}

MeshPtr LaserPostMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.Block({}, {0.7f, 0.16f, 0.6f}, kYellow, 0.04f);
    b.Block({}, {0.48f, 1.3f, 0.4f}, kCharcoal, 0.06f);
    b.Rod({0, kLaserHeight, 0}, {0, kLaserHeight, 0.36f}, 0.17f, kSilver, 8, 0.12f);
  });
  return mesh;
}

MeshPtr BulbMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.glow = 1;
    b.Sphere({}, 0.2f, kWhite, 6);
  });
  return mesh;
}

MeshPtr LaserTrackMesh(float length) {
  static std::map<float, MeshPtr> meshes;
  // References into a std::map stay valid, so the new entry can be filled in place. The key is the
  // exact float, so lengths that differ slightly get separate meshes.
  MeshPtr& mesh = meshes[length];
  if (mesh) return mesh;
  return mesh = MakeMesh([length](MeshBuilder& b) {
           // Rounds down to whole dashes and stretches them to fill the track: a length of 2 gives
           // 3 dashes with a pitch of 0.667. The minimum of 1 avoids dividing by zero on tracks
           // under 0.6.
           const int dashes = std::max(static_cast<int>(length / 0.6f), 1);
           const float pitch = length / static_cast<float>(dashes);
           b.glow = 1;
           for (int i = 0; i < dashes; ++i) {
             b.Tile({0, 0, (static_cast<float>(i) + 0.5f) * pitch}, {0.16f, pitch * 0.6f}, kWhite);
           }
         });
}

MeshPtr SightConeMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    constexpr int kSlices = 8;
    constexpr float kEdge = 0.12f;
    const Color fill = kWhite.WithAlpha(0.42f);
    const auto toward = [](int slice) {
      return FromYaw(Lerp(-kSightHalfAngle, kSightHalfAngle, static_cast<float>(slice) / kSlices)) * kForward;
    };
    for (int i = 0; i < kSlices; ++i) {
      // The see-through fill stops kEdge short of the full reach, and the white quad covers the
      // rest. Neighbouring slices use the same direction, so they join without gaps.
      const Vec3 left = toward(i) * (kSightLength - kEdge);
      const Vec3 right = toward(i + 1) * (kSightLength - kEdge);
      b.Triangle({}, left, right, fill);
      b.Quad(left, toward(i) * kSightLength, toward(i + 1) * kSightLength, right, kWhite);
    }
    b.Mirrored([&] {
      b.At({.euler = {0, kSightHalfAngle, 0}}, [&] {
        // Lies 0.002 above the fill, because the line straddles the cone's side and would
        // otherwise share its plane.
        b.Tile({0, 0.002f, kSightLength / 2}, {kEdge * 0.7f, kSightLength}, kWhite);
      });
    });
  });
  return mesh;
}

MeshPtr TorchMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.Rod({0, 0.06f, -0.1f}, {0, 0.06f, 0.36f}, 0.07f, kInk);
    // Starts 0.02 inside the handle and flares to 0.16, wide enough to hold the bulb of 0.14.
    b.Rod({0, 0.06f, 0.34f}, {0, 0.06f, 0.54f}, 0.08f, kSilver, 6, 0.16f);
    b.Glowing([&] { b.Sphere({0, 0.06f, 0.55f}, 0.14f, kLamplight, 6); });
  });
  return mesh;
}

}  // namespace lf
