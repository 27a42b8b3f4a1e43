/*
 * Builds the shared meshes for floors, walls, wall trim and doors. Each accessor keeps its result
 * in a function-local static, so the geometry is made on the first call and later calls return a
 * reference to the same pointer. Trim, posts and leaves come in variants, and asking for one
 * variant builds its whole array, from which the argument picks an entry.
 */
#include "content/models/architecture.h"

#include <array>

#include "content/models/palette.h"
#include "engine/render/mesh_builder.h"

namespace lf {
namespace {

using namespace paint;

/// Sweeps a profile of (distance from the wall, height) points along the +z side of a cell. Its ends
/// are mitred where the trim goes on around the corner.
void Moulding(MeshBuilder& b, std::initializer_list<Vec2> profile, bool mitreLeft, bool mitreRight,
              Color color) {
  // The p.x term carries a mitred end outward by as much as the point stands off the wall: at 0.1
  // the end lies at x -0.6 and z 0.6, on the corner's diagonal, where the next side's end meets
  // it.
  const auto left = [&](Vec2 p) { return Vec3(-0.5f - (mitreLeft ? p.x : 0), p.y, 0.5f + p.x); };
  const auto right = [&](Vec2 p) { return Vec3(0.5f + (mitreRight ? p.x : 0), p.y, 0.5f + p.x); };
  // Three points give two quads. The profile needs at least one point, because the test looks one
  // ahead.
  for (const Vec2* low = profile.begin(); low + 1 != profile.end(); ++low) {
    b.Quad(right(low[0]), right(low[1]), left(low[1]), left(low[0]), color);
  }
}

/// Trim for `sides` sides in a row, clockwise from +z.
MeshPtr MakeTrim(int sides) {
  return MakeMesh([sides](MeshBuilder& b) {
    // The count stays at four when fewer sides are wanted, since it sets the quarter turn between
    // them; unwanted sides just return.
    b.Around(4, [&](int side) {
      if (side >= sides) return;
      // With three sides, side 0 is mitred on the right, side 1 at both ends and side 2 on the
      // left. Four sides form a closed ring, so both ends are mitred throughout.
      const bool mitreLeft = side > 0 || sides == 4;
      const bool mitreRight = side + 1 < sides || sides == 4;
      Moulding(b, {{0.07f, 0}, {0.07f, 0.17f}, {0, 0.23f}}, mitreLeft, mitreRight, kWhite.Shaded(0.92f));
      Moulding(b, {{0.1f, kWallHeight - 0.17f}, {0.1f, kWallHeight - 0.07f}, {0, kWallHeight}}, mitreLeft,
               mitreRight, kWhite);
    });
  });
}

MeshPtr MakePosts(bool sideDoor) {
  return MakeMesh([sideDoor](MeshBuilder& b) {
    b.Mirrored([&] {
      b.Block({2, 0, 0}, {1.26f, 0.3f, 1.4f}, kWhite.Shaded(0.85f), 0.06f);
      b.Block({2, 0, 0}, {1.06f, 1.65f, 1.24f}, kWhite.Shaded(0.92f));
      b.Block({2, 1.6f, 0}, {1.26f, 0.24f, 1.4f}, kWhite, 0.1f);
      // The cap and lamp leave slot 0, so the trim colour applied there does not reach them.
      b.slot = 1;
      b.Cone({2, 1.84f, 0}, 0.3f, 0.16f, 0.14f, sideDoor ? kCharcoal : kBrass, 8);
      b.glow = 1;
      sideDoor ? b.Dome({2, 1.95f, 0}, {0.2f, 0.3f, 0.2f}, kBlue.Shaded(1.3f))
               : b.Sphere({2, 2.22f, 0}, 0.3f, kLamplight);
    });
  });
}

MeshPtr MakeLeaf(bool sideDoor) {
  return MakeMesh([sideDoor](MeshBuilder& b) {
    // Runs from x 0.01 to 1.49, so its outer end sits 0.02 inside the post shaft, which starts at
    // 1.47.
    b.Block({0.75f, 0, 0}, {1.48f, 1.35f, 0.26f}, sideDoor ? kNavy : kBrass, 0.05f);
    b.glow = sideDoor ? 0 : 0.6f;
    // Being 0.04 deeper than the leaf, the inset stands 0.02 proud of both faces.
    b.Block({0.75f, 0.3f, 0}, {1.16f, 0.85f, 0.3f}, sideDoor ? kSteel : kGlass);
    if (!sideDoor) return;
    for (const float x : {0.25f, 0.75f, 1.25f}) b.Block({x, 1.2f, 0}, {0.25f, 0.17f, 0.3f}, kYellow);
  });
}

}  // namespace

const MeshPtr& FloorMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) { b.Tile({}, {1, 1}, kWhite); });
  return mesh;
}

const MeshPtr& WallMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) { b.Block({}, {1, kWallHeight, 1}, kWhite); });
  return mesh;
}

const MeshPtr& WallTrimMesh(WallTrim trim) {
  static const std::array meshes{MakeTrim(4), MakeTrim(3), MakeTrim(2), MakeTrim(1)};
  // The enumerators count up from 0 as the sides fall from 4 to 1, so End, at 1, gets three sides.
  // Reordering either list breaks the match.
  return meshes[static_cast<size_t>(trim)];
}

const MeshPtr& DoorPostsMesh(bool sideDoor) {
  static const std::array meshes{MakePosts(false), MakePosts(true)};
  return meshes[sideDoor];
}

const MeshPtr& DoorLeafMesh(bool sideDoor) {
  static const std::array meshes{MakeLeaf(false), MakeLeaf(true)};
  return meshes[sideDoor];
}

const MeshPtr& DoorFloorMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    // Lifted by 0.008 so that it does not share a plane with the floor. The silver strips run from
    // x 1.3 to 1.5 and begin exactly where the slate ends.
    b.Tile({0, 0.008f, -0.5f}, {2.6f, 1}, kSlate);
    b.Mirrored([&] { b.Tile({1.4f, 0.008f, -0.5f}, {0.2f, 1}, kSilver); });
  });
  return mesh;
}

}  // namespace lf
