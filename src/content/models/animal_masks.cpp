/*
 * Models the animal masks as meshes. Each animal starts from the same hood, whose painter then
 * places features on its surface, and most add a muzzle and ears from shared helpers. Paired
 * features are written for one side and mirrored.
 */
#include <array>

#include "content/models/face.h"
#include "content/models/palette.h"
#include "content/models/people.h"

namespace lf {
namespace {

using namespace paint;

constexpr Vec3 kMaskRadii{0.51f, 0.45f, 0.49f};

FacePainter Hood(MeshBuilder& b, Color fur) {
  b.smooth = true;
  b.Ellipsoid({}, kMaskRadii, fur, 10);
  // The painter gets the radii of the ellipsoid just built. With other radii, features would float
  // above the fur or sink into it.
  return {b, kMaskRadii};
}

void Muzzle(const FacePainter& face, Color fur, Color nose, float length) {
  face.On({0, -8}, [&] {
    face.b.Dome({0, -0.06f, 0}, {0.21f, length, 0.16f}, fur, 6);
    // The nose follows the muzzle's length: the fox's 0.28 puts it at 0.21, the rabbit's 0.15 at
    // 0.08.
    face.b.Ellipsoid({0, length - 0.07f, -0.04f}, {0.075f, 0.055f, 0.055f}, nose, 4);
  });
}

/// A pair of flattened ears that lean `lean` degrees outward.
void Ears(MeshBuilder& b, Vec3 root, float lean, const std::vector<Vec2>& profile, Color fur, Color inside) {
  b.Mirrored([&] {
    b.At({root, {-8, 0, -lean}, {1, 1, 0.55f}}, [&] {
      b.Lathe({}, profile, fur, 6);
      // The inner ear reuses the outer profile at a smaller scale, moved forward by 0.55 of the
      // second point's radius, about 0.10 for the fox. A profile therefore needs at least two
      // points.
      b.At({.position = {0, 0.04f, profile[1].x * 0.55f}, .scale = {0.6f, 0.75f, 0.6f}},
           [&] { b.Lathe({}, profile, inside, 4); });
    });
  });
}

void Fox(MeshBuilder& b) {
  constexpr Color kFur = Rgb(0xFFB066);
  const FacePainter face = Hood(b, kFur);
  b.Mirrored([&] { face.Patch({36, -10}, {0.17f, 0.13f}, kSnow); });
  face.Eyes({23, 17}, 0.1f, kClear);
  Muzzle(face, kSnow, kInk, 0.28f);
  Ears(b, {0.27f, 0.28f, 0}, 20, {{0.15f, 0}, {0.19f, 0.12f}, {0, 0.46f}}, kFur, kWalnut);
}

void Panda(MeshBuilder& b) {
  const FacePainter face = Hood(b, kSnow);
  // The dark patch lies almost where the eye goes, so the eye sits inside it.
  b.Mirrored([&] { face.Patch({25, 15}, {0.12f, 0.15f}, kInk, 0, 25); });
  face.Eyes({24, 17}, 0.06f, kSnow);
  Muzzle(face, kCream, kInk, 0.17f);
  Ears(b, {0.28f, 0.28f, 0}, 34, {{0.08f, 0}, {0.18f, 0.12f}, {0.15f, 0.26f}, {0, 0.32f}}, kInk, kCharcoal);
}

void Rabbit(MeshBuilder& b) {
  const FacePainter face = Hood(b, kCream);
  face.Eyes({25, 16}, 0.11f, kClear);
  b.Mirrored([&] { face.Patch({42, -6}, {0.08f, 0.06f}, kPink); });
  Muzzle(face, kSnow, kPink, 0.15f);
  face.Stroke({0, -31}, {0.12f, 0.12f}, kSnow, 4);
  Ears(b, {0.17f, 0.33f, -0.03f}, 13, {{0.07f, 0}, {0.14f, 0.3f}, {0.11f, 0.55f}, {0, 0.68f}}, kCream, kPink);
}

void Pig(MeshBuilder& b) {
  constexpr Color kSkin = Rgb(0xFFB3C9);
  const FacePainter face = Hood(b, kSkin);
  face.Eyes({27, 19}, 0.085f, kSnow);
  face.On({0, -3}, [&] {
    b.At({.scale = {1.25f, 1, 1}}, [&] { b.Cylinder({0, -0.05f, 0}, 0.15f, 0.18f, Rgb(0xFF7FA6), 8); });
    b.Mirrored([&] { b.Disc({0.07f, 0.14f, 0}, 0.042f, kWine, 6); });
  });
  Ears(b, {0.29f, 0.27f, 0.05f}, 48, {{0.11f, 0}, {0.17f, 0.11f}, {0, 0.34f}}, kSkin, Rgb(0xFF7FA6));
}

void Frog(MeshBuilder& b) {
  const FacePainter face = Hood(b, kLime);
  face.Smile(-2, 0.36f, kWine);
  b.Mirrored([&] {
    face.Patch({42, 2}, {0.08f, 0.06f}, kPink);
    b.At({{0.24f, 0.38f, 0.13f}}, [&] {
      // The bulge has its own painter with the radius of its sphere, so the white and the pupil
      // lie on the bulge and not on the hood.
      const FacePainter bulge{b, Vec3(0.2f)};
      b.Sphere({}, 0.2f, kLime, 6);
      bulge.Patch({0, 22}, Vec2(0.13f), kSnow);
      bulge.Patch({0, 22}, Vec2(0.075f), kInk, 1);
    });
  });
}

}  // namespace

std::span<const MeshPtr> AnimalMaskMeshes() {
  // Built on the first call and kept until the program ends, so the returned span stays valid.
  // Callers that pick a mask by index depend on this order.
  static const std::array meshes{MakeMesh(Fox), MakeMesh(Panda), MakeMesh(Rabbit), MakeMesh(Pig),
                                 MakeMesh(Frog)};
  return meshes;
}

}  // namespace lf
