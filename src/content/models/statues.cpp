/*
 * Builds the statue meshes: a round plinth with a sculpture on top. StatueMesh looks a mesh up by
 * carriers, shape and tier, and has Statue build it when that combination is first asked for.
 * Statue lays a plinth sized for the number of carriers, then picks a function from kSculptures
 * and runs it in a placement that lifts and scales its result. The tier changes nothing but the
 * Finish, from which the sculptures take their colours apart from a few fixed ones.
 */
#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "content/models/palette.h"
#include "content/models/treasure.h"
#include "engine/render/mesh_builder.h"

// Each sculpture stands on the origin, faces -z, and is about 1.5 tall and 1 across.
namespace lf {
namespace {

using namespace paint;

struct Finish {
  Color body;
  Color trim;
  Color plinth;
};

// Indexed by tier, starting at 0. The length comes from kFinestTier and not from the rows, so
// raising that constant calls for another row here.
constexpr std::array<Finish, kFinestTier + 1> kFinishes{{
    {kStone, kSlate, kSlate},
    {kSnow, kSteel, kSlate},
    {kCopper, kTeal, kCharcoal},
    {Rgb(0x4FD6A0), kGold, kMahogany},
    {kGold, kRed, kNavy},
}};

// Takes the eye on the +x side and mirrors it, which suits figures that face along z. Fish lies
// along x and so places its own eyes.
void Eyes(MeshBuilder& b, Vec3 at, float radius, Color color) {
  b.Mirrored([&] { b.Sphere(at, radius, color, 4); });
}

void Bust(MeshBuilder& b, const Finish& f) {
  b.Lathe({}, {{0.34f, 0}, {0.16f, 0.14f}, {0.18f, 0.34f}}, f.trim, 8);
  b.Ellipsoid({0, 0.54f, 0}, {0.56f, 0.3f, 0.3f}, f.body);
  b.Ellipsoid({0, 1.1f, 0}, {0.33f, 0.38f, 0.34f}, f.body);
  b.Rod({0, 1.14f, -0.28f}, {0, 1.03f, -0.44f}, 0.04f, f.body, 4, 0.07f);
  b.Ellipsoid({0, 0.85f, -0.2f}, {0.22f, 0.2f, 0.16f}, f.body.Shaded(0.88f), 6);
  Eyes(b, {0.13f, 1.18f, -0.29f}, 0.05f, f.trim);
  // The tilt encloses the whole ring of nine leaves. Put inside Around, it would tip each leaf by
  // itself and leave the wreath level.
  b.At({{0, 1.29f, 0.03f}, {18, 0, 0}}, [&] {
    b.Around(9, [&](int) { b.Ellipsoid({0, 0, 0.3f}, {0.12f, 0.07f, 0.06f}, f.trim, 4); });
  });
}

void Cat(MeshBuilder& b, const Finish& f) {
  b.Lathe({0, 0, 0.06f}, {{0.34f, 0}, {0.41f, 0.22f}, {0.27f, 0.65f}, {0.17f, 0.98f}}, f.body, 8);
  b.Ellipsoid({0, 1.14f, -0.04f}, {0.34f, 0.28f, 0.29f}, f.body);
  // The body narrows to a radius of about 0.20 at this height, so a ring of 0.21 sits on the neck.
  // Changing the profile above means changing the collar too.
  b.Torus({0, 0.88f, 0.03f}, 0.21f, 0.06f, f.trim, 8, 4);
  b.Mirrored([&] {
    b.Rod({0.17f, 1.28f, -0.02f}, {0.28f, 1.64f, 0}, 0.14f, f.body, 4, 0);
    b.Capsule({0.13f, 0.09f, -0.36f}, {0.12f, 0.6f, -0.15f}, 0.095f, f.body, 6);
  });
  b.Capsule({0.3f, 0.08f, 0.25f}, {0.52f, 0.55f, 0.15f}, 0.075f, f.body, 6);
  Eyes(b, {0.14f, 1.22f, -0.27f}, 0.065f, f.trim);
  b.Sphere({0, 1.12f, -0.33f}, 0.045f, f.trim, 4);
}

void Urn(MeshBuilder& b, const Finish& f) {
  // Profile points are pairs of radius and height. The three profiles share their end points,
  // (0.47, 0.76) and (0.44, 0.93), so the coloured band joins the body without a gap.
  b.Lathe({}, {{0.32f, 0}, {0.14f, 0.16f}, {0.4f, 0.52f}, {0.47f, 0.76f}}, f.body);
  b.Lathe({}, {{0.47f, 0.76f}, {0.44f, 0.93f}}, f.trim);
  b.Lathe({}, {{0.44f, 0.93f}, {0.19f, 1.14f}, {0.19f, 1.32f}, {0.34f, 1.46f}, {0.25f, 1.47f}}, f.body);
  // Lies just under the rim's last point at 1.47 and closes the neck with a dark surface that
  // reads as an opening.
  b.Disc({0, 1.46f, 0}, 0.26f, kInk, 10);
  b.Mirrored([&] {
    b.At({{0.38f, 1.12f, 0}, {90, 0, 0}}, [&] { b.Torus({}, 0.19f, 0.05f, f.trim, 8, 4); });
  });
}

void Horse(MeshBuilder& b, const Finish& f) {
  b.At({.euler = {0, 55, 0}}, [&] {
    b.Capsule({0, 0.62f, 0.24f}, {0, 0.86f, -0.16f}, 0.23f, f.body);
    b.Rod({0, 0.9f, -0.18f}, {0, 1.38f, -0.24f}, 0.19f, f.body, 6, 0.13f);
    b.Capsule({0, 1.42f, -0.24f}, {0, 1.3f, -0.54f}, 0.125f, f.body, 6);
    b.Capsule({0, 1.48f, -0.12f}, {0, 1.04f, 0.02f}, 0.085f, f.trim, 6);
    b.Rod({0, 0.7f, 0.42f}, {0, 0.16f, 0.58f}, 0.05f, f.trim, 5, 0.12f);
    Eyes(b, {0.11f, 1.45f, -0.34f}, 0.035f, f.trim);
    b.Mirrored([&] {
      b.Rod({0.14f, 0, 0.2f}, {0.14f, 0.58f, 0.27f}, 0.075f, f.body, 5, 0.12f);
      // The forelegs are raised: this upper part reaches forward and the next one hangs from its
      // end down to 0.56. The hind legs alone start at height 0.
      b.Rod({0.13f, 0.8f, -0.24f}, {0.14f, 0.82f, -0.54f}, 0.085f, f.body, 5);
      b.Rod({0.14f, 0.86f, -0.52f}, {0.14f, 0.56f, -0.58f}, 0.065f, f.body, 5);
      b.Rod({0.07f, 1.5f, -0.22f}, {0.1f, 1.68f, -0.22f}, 0.05f, f.body, 4, 0);
    });
  });
}

void Owl(MeshBuilder& b, const Finish& f) {
  b.Ellipsoid({0, 0.52f, 0}, {0.43f, 0.54f, 0.38f}, f.body);
  b.Ellipsoid({0, 1.08f, -0.02f}, {0.42f, 0.33f, 0.35f}, f.body);
  b.Rod({0, 1.1f, -0.32f}, {0, 0.96f, -0.47f}, 0.07f, f.trim, 4, 0);
  b.Mirrored([&] {
    b.At({{0.17f, 1.17f, -0.27f}, {-62, -18, 0}}, [&] {
      b.Cylinder({}, 0.16f, 0.06f, f.trim, 8);
      // The white of the eye is 0.06 thick, so at 0.07 the pupil floats just above its face
      // instead of being buried in it.
      b.Disc({0, 0.07f, 0}, 0.075f, kInk, 8);
    });
    b.Rod({0.23f, 1.28f, 0}, {0.42f, 1.56f, 0}, 0.12f, f.body, 4, 0);
    b.At({{0.42f, 0.56f, 0.03f}, {0, 0, 12}}, [&] {
      b.Ellipsoid({}, {0.12f, 0.38f, 0.25f}, f.body.Shaded(0.85f), 6);
    });
    b.Dome({0.16f, 0, -0.27f}, {0.12f, 0.11f, 0.14f}, f.trim, 6);
  });
}

void Fish(MeshBuilder& b, const Finish& f) {
  b.Lathe({}, {{0.46f, 0}, {0.24f, 0.16f}, {0.1f, 0.5f}}, f.trim, 8);
  b.At({{0, 0.92f, 0}, {15, 0, 38}}, [&] {
    b.Ellipsoid({0.1f, 0, 0}, {0.55f, 0.35f, 0.22f}, f.body);
    b.Extrude({{-0.35f, 0}, {-0.78f, 0.34f}, {-0.64f, 0}, {-0.78f, -0.34f}}, -0.05f, 0.05f, f.body);
    b.Extrude({{0.3f, 0.28f}, {-0.12f, 0.58f}, {-0.24f, 0.2f}}, -0.04f, 0.04f, f.trim);
    // The fish's flanks face along z, so the eyes are a pair in z. Mirroring them in x would put
    // the second one near the tail.
    for (const float z : {-0.16f, 0.16f}) b.Sphere({0.4f, 0.08f, z}, 0.065f, f.trim, 4);
  });
}

void Elephant(MeshBuilder& b, const Finish& f) {
  b.At({.euler = {0, -30, 0}}, [&] {
    b.Ellipsoid({0, 0.64f, 0.12f}, {0.37f, 0.36f, 0.48f}, f.body);
    b.Dome({0, 0.68f, 0.16f}, {0.39f, 0.37f, 0.3f}, f.trim);
    b.Sphere({0, 0.92f, -0.32f}, 0.29f, f.body);
    b.Capsule({0, 0.84f, -0.52f}, {0, 0.86f, -0.74f}, 0.1f, f.body, 6);
    b.Rod({0, 0.86f, -0.75f}, {0, 1.3f, -0.8f}, 0.095f, f.body, 6, 0.065f);
    Eyes(b, {0.14f, 1.04f, -0.53f}, 0.04f, kInk);
    b.Mirrored([&] {
      b.Ellipsoid({0.38f, 0.96f, -0.24f}, {0.23f, 0.29f, 0.07f}, f.body.Shaded(0.88f), 6);
      b.Rod({0.14f, 0.78f, -0.5f}, {0.22f, 0.7f, -0.78f}, 0.05f, kSnow, 4, 0);
      // The belly's underside is at a height of about 0.4 over the middle of these legs, so a
      // height of 0.5 sinks their tops into the body.
      for (const float z : {-0.15f, 0.36f}) b.Cylinder({0.2f, 0, z}, 0.135f, 0.5f, f.body, 6);
    });
  });
}

void King(MeshBuilder& b, const Finish& f) {
  b.Lathe({}, {{0.42f, 0}, {0.28f, 0.55f}, {0.31f, 0.85f}, {0, 1}}, f.body, 8);
  b.Taper({0, 0, 0.26f}, {0.9f, 0.3f}, {0.56f, 0.16f}, 0.9f, f.trim);
  b.Sphere({0, 1.14f, 0}, 0.24f, f.body);
  b.Rod({0, 1.06f, -0.14f}, {0, 0.74f, -0.33f}, 0.15f, f.body.Shaded(0.88f), 5, 0);
  Eyes(b, {0.09f, 1.19f, -0.2f}, 0.035f, kInk);
  b.Around(6, [&](int) { b.Cone({0, 1.29f, 0.16f}, 0.08f, 0, 0.24f, f.trim, 4); });
  // The arms have different poses and are not mirrored. This one ends at x 0.5 and z -0.14, right
  // beside the staff below, so the two must move together.
  b.Capsule({0.28f, 0.84f, 0}, {0.5f, 1.02f, -0.14f}, 0.09f, f.body, 6);
  b.Capsule({-0.28f, 0.84f, 0}, {-0.38f, 0.56f, -0.16f}, 0.09f, f.body, 6);
  b.Rod({0.52f, 0.7f, -0.16f}, {0.52f, 1.5f, -0.16f}, 0.035f, f.body, 4);
  b.Sphere({0.52f, 1.55f, -0.16f}, 0.1f, f.trim, 6);
}

void Globe(MeshBuilder& b, const Finish& f) {
  b.Lathe({}, {{0.42f, 0}, {0.14f, 0.16f}, {0.09f, 0.46f}}, f.body, 8);
  b.At({{0, 0.92f, 0}, {-12, 0, 22}}, [&] {
    b.Sphere({}, 0.42f, f.body, 10);
    b.Torus({}, 0.6f, 0.05f, f.trim, 14, 4);
    b.At({.euler = {90, 20, 0}}, [&] { b.Torus({}, 0.52f, 0.04f, f.body.Shaded(0.88f), 14, 4); });
    // Its distance from the centre is 0.42 times the root of 2, about 0.59, which places it on the
    // ring of radius 0.6.
    b.Sphere({0.42f, 0, -0.42f}, 0.11f, f.body, 6);
    b.Cone({0, 0.5f, 0}, 0.08f, 0, 0.24f, f.trim, 4);
  });
}

using Sculpture = void (*)(MeshBuilder&, const Finish&);
/// For two, three and four carriers.
constexpr Sculpture kSculptures[][kStatueShapes] = {
    {Bust, Cat, Urn}, {Horse, Owl, Fish}, {Elephant, King, Globe}};

void Statue(MeshBuilder& b, int carriers, int shape, int tier) {
  const Finish& finish = kFinishes.at(static_cast<size_t>(tier));
  const float r = PlinthRadius(carriers);
  b.Lathe({}, {{0, 0}, {r, 0}, {r, 0.12f}, {r - 0.1f, 0.18f}, {r - 0.1f, 0.36f}}, finish.plinth, 10);
  b.Lathe({}, {{r - 0.1f, 0.36f}, {r, 0.42f}, {r, kPlinthHeight}}, kGold, 10);
  b.Disc(kUp * kPlinthHeight, r, finish.plinth, 10);
  // Set after the plinth, so that its edges stay hard and the sculpture alone is smoothed and
  // glows.
  b.smooth = true;
  b.glow = 0.12f;
  // Fewer than two carriers get the first row and more than four the last, while the plinth above
  // uses the number as given. The shape is not clamped and must be below kStatueShapes.
  const Sculpture sculpture = kSculptures[std::clamp(carriers, 2, 4) - 2][shape];
  b.At({.position = kUp * kPlinthHeight, .scale = Vec3(r * 1.65f)}, [&] { sculpture(b, finish); });
}

}  // namespace

// An empty pointer in the map marks a mesh that is not built yet. The key holds the carriers
// before clamping, so 4 and 5 are separate entries although they share a sculpture.
MeshPtr StatueMesh(int carriers, int shape, int tier) {
  static std::map<std::tuple<int, int, int>, MeshPtr> meshes;
  MeshPtr& mesh = meshes[{carriers, shape, tier}];
  if (!mesh) mesh = MakeMesh([=](MeshBuilder& b) { Statue(b, carriers, shape, tier); });
  return mesh;
}

}  // namespace lf
