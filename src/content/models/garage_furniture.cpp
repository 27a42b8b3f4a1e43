/*
 * Models the loose furniture of the garage, with one recipe function for each piece and small
 * helpers for the parts that recur. The public functions pass their recipe to Shared, which builds
 * the mesh on the first request and returns the stored one from then on. Recipes therefore take
 * nothing but the builder: their sizes and colours are fixed. Pieces stand on y = 0 with their
 * front toward -z.
 */
#include "content/models/garage.h"
#include "content/models/palette.h"
#include "engine/render/mesh_builder.h"

namespace lf::garage {
namespace {

using namespace paint;

// The top surface ends up at exactly size.y, which callers rely on when they set things on the
// table. The legs stop at size.y - 0.1, inside the slab whose underside is at size.y - 0.16. The
// loop covers both ends in z and Mirrored the other side in x, giving four legs.
void Table(MeshBuilder& b, Vec3 size) {
  b.Box({0, size.y - 0.08f, 0}, {size.x, 0.16f, size.z}, kWalnut, 0.05f);
  b.Mirrored([&] {
    for (const float side : {-1.0f, 1.0f}) {
      b.Block({size.x / 2 - 0.2f, 0, side * (size.z / 2 - 0.2f)}, {0.18f, size.y - 0.1f, 0.18f}, kMahogany);
    }
  });
}

void Mug(MeshBuilder& b, Vec3 base, Color color) {
  b.Cylinder(base, 0.14f, 0.24f, color, 8);
  b.Disc(base + kUp * 0.245f, 0.1f, kMahogany, 8);
}

void PlanningTable(MeshBuilder& b) {
  Table(b, {3.6f, 1.1f, 2.3f});
  // The paper has its own frame, so the sheets, lines, ring and markers all turn by the same 4
  // degrees. Its layers rise by 0.004 at a time, which keeps the flat tiles from flickering
  // through each other.
  b.At({{-0.15f, 1.11f, 0}, {0, -4, 0}}, [&] {
    b.Tile({}, {2.7f, 1.85f}, kSnow);
    b.Tile({0, 0.004f, 0}, {2.56f, 1.71f}, kBlue);
    for (const float z : {-0.62f, 0.05f, 0.62f}) b.Tile({0, 0.008f, z}, {2.1f, 0.05f}, kGlass);
    for (const float x : {-1.05f, -0.2f, 1.05f}) b.Tile({x, 0.008f, 0}, {0.05f, 1.28f}, kGlass);
    b.Ring({0.45f, 0.012f, 0.33f}, 0.16f, 0.24f, kRed, 12);
    b.Cone({-0.6f, 0, -0.3f}, 0.11f, 0.03f, 0.32f, kOrange, 6);
    b.Cone({0.2f, 0, -0.35f}, 0.11f, 0.03f, 0.32f, kRed, 6);
  });
  Mug(b, {1.5f, 1.1f, -0.7f}, kSnow);
  b.Rod({1.5f, 1.1f, 0.8f}, {1.4f, 2, 0.7f}, 0.04f, kBrass);
  b.Cone({1.25f, 1.8f, 0.55f}, 0.4f, 0.12f, 0.36f, kLeaf);
  for (const float x : {-1.0f, 0.9f}) {
    b.Cone({x, 0, -1.7f}, 0.26f, 0.16f, 0.55f, kCharcoal, 6);
    b.Cylinder({x, 0.55f, -1.7f}, 0.38f, 0.16f, kRed);
  }
}

void Sofa(MeshBuilder& b) {
  b.Block({}, {3.8f, 0.45f, 1.5f}, kWine, 0.08f);
  b.Box({0, 0.85f, 0.58f}, {3.8f, 1.2f, 0.45f}, kRed, 0.16f);
  // The cushions are 1 wide and 1.02 apart, which leaves a thin groove between them. They span
  // heights 0.41 to 0.71, so they sink slightly into the base, whose top is at 0.45.
  for (const float x : {-1.02f, 0.0f, 1.02f})
    b.Box({x, 0.56f, -0.15f}, {1, 0.3f, 1.15f}, kRed.Shaded(1.1f), 0.1f);
  b.Mirrored([&] { b.Box({1.75f, 0.55f, 0}, {0.45f, 0.9f, 1.55f}, kRed, 0.16f); });
  b.At({{-1.1f, 0.98f, 0.2f}, {20, -15, 0}}, [&] { b.Box({}, {0.7f, 0.65f, 0.24f}, kYellow, 0.1f); });
  // The cat, asleep.
  b.Ellipsoid({0.9f, 0.88f, -0.1f}, {0.44f, 0.22f, 0.32f}, kCharcoal);
  b.Sphere({0.55f, 0.94f, -0.32f}, 0.21f, kCharcoal);
  for (const float x : {0.44f, 0.66f}) b.Cone({x, 1.07f, -0.32f}, 0.08f, 0, 0.18f, kPink, 4);
  b.Capsule({1.28f, 0.78f, -0.2f}, {0.9f, 0.78f, -0.52f}, 0.07f, kSnow, 5);
}

void CoffeeTable(MeshBuilder& b) {
  Table(b, {2.2f, 0.6f, 1.2f});
  b.Block({-0.35f, 0.6f, 0}, {0.95f, 0.05f, 0.95f}, kCream);
  b.Disc({-0.35f, 0.655f, 0}, 0.42f, kOak);
  b.Disc({-0.35f, 0.66f, 0}, 0.35f, kYellow);
  // Around turns about the local origin, so the frame is first moved to the middle of the pizza.
  // The red discs reach 0.2 + 0.07 = 0.27 out, inside the yellow radius of 0.35.
  b.At({{-0.35f, 0.665f, 0}}, [&] { b.Around(5, [&](int) { b.Disc({0.2f, 0, 0}, 0.07f, kRed, 6); }); });
  Mug(b, {0.5f, 0.6f, 0.22f}, kSky);
  Mug(b, {0.78f, 0.6f, -0.2f}, kPink);
}

void Tyres(MeshBuilder& b) {
  // The centres rise by 0.38, less than the 0.42 that two tube radii of 0.21 add up to, so the
  // tyres press into each other. The small sideways shifts keep the pile from looking machined.
  for (const Vec3& centre : {Vec3(0, 0.2f, 0), Vec3(0.06f, 0.58f, 0.03f), Vec3(-0.04f, 0.96f, 0)}) {
    b.Torus(centre, 0.42f, 0.21f, kCharcoal, 10);
  }
}

void ToolChest(MeshBuilder& b) {
  b.Block({}, {1.6f, 1.2f, 0.9f}, kRed, 0.06f);
  b.Block({0, 1.2f, 0}, {1.45f, 0.04f, 0.75f}, kCharcoal);
  // The handles are centred just outside the front at z = -0.45, so half a centimetre-thin sliver
  // of each is buried and the rest stands proud.
  for (const float y : {0.3f, 0.62f, 0.94f}) b.Box({0, y, -0.47f}, {1.2f, 0.07f, 0.06f}, kSilver);
  b.Rod({-0.5f, 1.28f, -0.15f}, {0.2f, 1.28f, 0.1f}, 0.05f, kSilver);
  b.Torus({0.3f, 1.28f, 0.14f}, 0.11f, 0.05f, kSilver, 6, 4);
}

void PiggyBank(MeshBuilder& b) {
  b.smooth = true;
  b.Ellipsoid({0, 0.95f, 0}, {0.85f, 0.75f, 1}, kPink, 12);
  b.Rod({0, 0.95f, -0.85f}, {0, 0.95f, -1.2f}, 0.3f, kPink.Shaded(0.88f), 10);
  b.Mirrored([&] {
    for (const float z : {-0.5f, 0.5f}) b.Cylinder({0.45f, 0, z}, 0.19f, 0.5f, kPink.Shaded(0.88f), 8);
    b.Rod({0.42f, 1.45f, -0.4f}, {0.62f, 1.9f, -0.55f}, 0.22f, kPink.Shaded(0.88f), 6, 0);
    b.Sphere({0.32f, 1.33f, -0.76f}, 0.1f, kInk, 6);
    b.Sphere({0.11f, 0.98f, -1.18f}, 0.06f, kWine, 5);
  });
  // A short, thick rod along z makes a coin standing on its edge. Its lowest point is 1.9 - 0.36 =
  // 1.54, below the top of the back at 1.7, so it appears half dropped into the slot.
  b.Glowing([&] { b.Rod({0, 1.9f, 0.04f}, {0, 1.9f, 0.16f}, 0.36f, kGold, 12); });
}

void GunCase(MeshBuilder& b) {
  b.Block({}, {2.1f, 0.7f, 1.1f}, kForest, 0.06f);
  b.Tile({0, 0.71f, 0}, {1.85f, 0.85f}, kWine);
  // A block grows upward from its origin, so placing the frame on the rear top edge makes that
  // edge the hinge and the lid leans about it.
  b.At({{0, 0.7f, 0.55f}, {20, 0, 0}}, [&] { b.Block({}, {2.1f, 1, 0.14f}, kForest, 0.04f); });
  // The straps are 1.16 deep against the case's 1.1, so they stand 0.03 out at front and back. At
  // 0.66 high they stop short of the top.
  b.Mirrored([&] { b.Block({0.7f, 0, 0}, {0.16f, 0.66f, 1.16f}, kGold); });
}

/// One mesh for each recipe, however often it is asked for.
template <void (*Recipe)(MeshBuilder&)>
MeshPtr Shared() {
  // Each recipe used as the template argument gets its own instantiation and so its own static.
  // The language runs its initialiser once, on the first call, even if several threads arrive
  // together.
  static const MeshPtr mesh = MakeMesh(Recipe);
  return mesh;
}

}  // namespace

MeshPtr PlanningTableMesh() { return Shared<PlanningTable>(); }
MeshPtr SofaMesh() { return Shared<Sofa>(); }
MeshPtr CoffeeTableMesh() { return Shared<CoffeeTable>(); }

MeshPtr TyresMesh() { return Shared<Tyres>(); }
MeshPtr ToolChestMesh() { return Shared<ToolChest>(); }
MeshPtr PiggyBankMesh() { return Shared<PiggyBank>(); }
MeshPtr GunCaseMesh() { return Shared<GunCase>(); }

}  // namespace lf::garage
