/*
 * Builds six costumed people on one shared body. A costume's function fills an Outfit and calls
 * Person, which makes the trunk, limbs and bare head, then calls back for the face and hat while
 * the head's frame is still in force. The builder's `part` names the bone that the next pieces
 * belong to, so it has to be set before they are drawn. Person leaves it at the chest, and ties,
 * badges and plates are added after it returns. PersonMesh builds all the costumes once and picks
 * one by its enum value.
 */
#include "content/models/people.h"

#include <array>
#include <utility>

#include "content/models/face.h"
#include "content/models/palette.h"
#include "content/models/skeleton.h"

namespace lf {
namespace {

using namespace paint;
using namespace skeleton;

constexpr Color kFairSkin = Rgb(0xFFCFA3);
constexpr Color kTanSkin = Rgb(0xE9AD7C);
constexpr Color kBrownSkin = Rgb(0xB9784C);
constexpr Color kLips = Rgb(0x7A2E33);
constexpr Color kBrightGold = Rgb(0xFFD84A);

constexpr int kLimbSides = 6;
constexpr int kTrunkSides = 8;
constexpr int kHeadSides = 10;
// Flattens the trunk from front to back, so its cross-section is an oval.
constexpr float kTrunkDepth = 0.82f;

// Colours fall back on members declared above them, so the order of declaration matters, and
// designated initializers must follow it too. Giving only `.sleeves = kSnow` also makes the cuffs
// white, while gloves that are left out take the skin's colour and become bare hands.
struct Outfit {
  Color skin;
  Color top;
  /// Every other band of the top.
  Color stripe = top;
  Color sleeves = top;
  Color cuffs = sleeves;
  Color gloves = skin;
  Color trousers;
  Color belt = trousers;
  Color shoes = kInk;
  // Widens the trunk only. Limbs keep their place and size, and pieces put on with OnChest need a
  // depth that suits the girth.
  float girth = 1;
};

void Trunk(MeshBuilder& b, const Outfit& outfit) {
  b.At({.scale = {outfit.girth, 1, outfit.girth * kTrunkDepth}}, [&] {
    b.part = kPelvis;
    b.Lathe({}, {{0, 0.5f}, {0.3f, 0.56f}, {0.345f, 0.7f}}, outfit.trousers, kTrunkSides);
    b.Lathe({}, {{0.35f, 0.7f}, {0.35f, 0.8f}, {0, 0.86f}}, outfit.belt, kTrunkSides);
    b.part = kChest;
    // Pairs of radius and height. The chest begins at 0.77, below the belt's top at 0.86, so the
    // two bones' pieces overlap at the waist.
    constexpr std::array<Vec2, 6> kRings{
        {{0.34f, 0.77f}, {0.365f, 0.88f}, {0.365f, 0.99f}, {0.35f, 1.1f}, {0.31f, 1.21f}, {0, 1.34f}}};
    // A plain top has no colour edges to place, so it skips rings 1 and 3 and saves their faces.
    if (outfit.stripe == outfit.top) {
      return b.Lathe({}, {kRings[0], kRings[2], kRings[4], kRings[5]}, outfit.top, kTrunkSides);
    }
    // Separate lathes keep the colour edges sharp. Six rings make five bands: 0, 2 and 4 take the
    // top's colour, 1 and 3 the stripe's. The burglar is white from 0.77 to 0.88, then black up to
    // 0.99.
    for (size_t i = 0; i + 1 < kRings.size(); ++i) {
      b.Lathe({}, {kRings[i], kRings[i + 1]}, i % 2 ? outfit.stripe : outfit.top, kTrunkSides);
    }
  });
}

/// Builds a right limb and its mirror image. `build` gets what to add to a right bone's index.
void BothSides(MeshBuilder& b, const std::function<void(int side)>& build) {
  int side = 0;
  // Mirrored runs its argument twice, and the exchange yields 0 the first time and kToLeft the
  // second. This relies on the right side coming first, and on each left bone being the same
  // distance from its right one in the index order. Mirroring turns the shape over but doesn't
  // choose the bone.
  b.Mirrored([&] { build(std::exchange(side, kToLeft)); });
}

void Limbs(MeshBuilder& b, const Outfit& outfit) {
  BothSides(b, [&](int side) {
    b.part = kRightUpperArm + side;
    // Profile heights count from the joint, so negative ones run down the limb. Upper arms and
    // thighs close at their lower end; forearms and shins are open tubes whose ends the hands and
    // shoes cover.
    b.Lathe(kShoulder, {{0, -0.34f}, {0.11f, -0.27f}, {0.135f, 0.02f}, {0, 0.12f}}, outfit.sleeves,
            kLimbSides);
    b.part = kRightForearm + side;
    b.Lathe(kElbow, {{0.11f, -0.23f}, {0.108f, 0.02f}}, outfit.cuffs, kLimbSides);
    b.Lathe(kPalm, {{0, -0.14f}, {0.13f, -0.06f}, {0.135f, 0.05f}, {0, 0.13f}}, outfit.gloves, kLimbSides);
    b.Lathe(kPalm + Vec3(-0.06f, 0, 0.11f), {{0, -0.08f}, {0.055f, 0}, {0, 0.07f}}, outfit.gloves, 4);

    b.part = kRightThigh + side;
    b.Lathe(kHip, {{0, -0.39f}, {0.135f, -0.31f}, {0.16f, 0.02f}}, outfit.trousers, kLimbSides);
    b.part = kRightShin + side;
    b.Lathe(kKnee, {{0.12f, -0.24f}, {0.133f, 0.02f}}, outfit.trousers, kLimbSides);
    // A shoe of unit size, scaled and moved forward: its length runs from z = -0.17 at the heel to
    // 0.29 at the toe, with the sole at y = 0. It belongs to the shin's bone.
    b.At({.position = {kKnee.x, 0, 0.06f}, .scale = {0.15f, 0.18f, 0.23f}}, [&] {
      b.Lathe({}, {{0, 0}, {1, 0.1f}, {0.85f, 0.7f}, {0, 1}}, outfit.shoes, kLimbSides);
    });
  });
}

/// The body, and a head with ears and a nose on which `dress` puts the rest.
void Person(MeshBuilder& b, const Outfit& outfit, const std::function<void(const FacePainter&)>& dress) {
  // Set before the first piece, so that the whole figure is drawn with it.
  b.smooth = true;
  Trunk(b, outfit);
  Limbs(b, outfit);
  b.part = kHead;
  b.At({kHeadCentre}, [&] {
    const FacePainter face{b, kHeadRadii};
    b.Ellipsoid({}, kHeadRadii, outfit.skin, kHeadSides);
    const auto bump = [&](float radius) {
      // The base lies 0.04 below the surface so that no gap shows on the curved head. The slightly
      // darker skin sets nose and ears off from the face.
      b.Lathe({}, {{radius, -0.04f}, {radius * 0.7f, 0.04f}, {0, 0.065f}}, outfit.skin.Shaded(0.93f), 5);
    };
    face.On({0, -9}, [&] { bump(0.07f); });
    b.Mirrored([&] { face.On({90, -6}, [&] { bump(0.09f); }); });
    // Runs inside the head's frame with `part` at kHead, so faces and hats are given relative to
    // the head's centre.
    dress(face);
  });
  b.part = kChest;
}

// Hats sit far back, because the camera looks down on the faces.
void Hat(MeshBuilder& b, float tilt, const MeshBuilder::Pieces& pieces) {
  // Callers model a hat upright, and the negative angle tips it backwards. A larger tilt bares
  // more of the face: 22 for the guard's cap, 40 for hair.
  b.At({.euler = {-tilt, 0, 0}, .scale = {1, 1, 0.95f}}, pieces);
}

/// A flat piece on the chest, at `depth` in front of the spine.
void OnChest(MeshBuilder& b, Vec2 at, Vec2 size, Color color, float depth) {
  b.Box({at.x, at.y, depth}, {size.x, size.y, 0.05f}, color);
}

void Burglar(MeshBuilder& b) {
  const Outfit outfit{.skin = kFairSkin,
                      .top = kSnow,
                      .stripe = kInk,
                      .cuffs = kInk,
                      .gloves = kSnow,
                      .trousers = kCharcoal,
                      .shoes = kRed};
  Person(b, outfit, [&](const FacePainter& face) {
    b.At({.euler = {-8, 0, 0}, .scale = {1, 1, 0.94f}}, [&] {
      b.Lathe({}, {{0.428f, -0.08f}, {0.425f, 0.04f}, {0.39f, 0.15f}}, kInk, kHeadSides);
    });
    face.Eyes({21, 12}, 0.085f, kSnow, 2);
    face.Smile(-27, 0.22f, kLips);
    Hat(b, 24, [&] {
      b.Lathe({}, {{0.38f, 0.09f}, {0.455f, 0.12f}, {0.43f, 0.25f}}, kRed.Shaded(0.85f), kHeadSides);
      b.Lathe({}, {{0.43f, 0.25f}, {0.33f, 0.39f}, {0.17f, 0.48f}, {0, 0.5f}}, kRed, kHeadSides);
      b.Sphere({0, 0.56f, 0}, 0.12f, kSnow, 6);
    });
  });
}

constexpr Color kHelperHair = Rgb(0x3B2A2E);

// Hair is made like a hat, but tipped so far that it covers the back of the head.
void Hair(MeshBuilder& b, Color color) {
  Hat(b, 40, [&] {
    b.Lathe({}, {{0.44f, -0.02f}, {0.39f, 0.23f}, {0.23f, 0.37f}, {0, 0.41f}}, color, kHeadSides);
  });
}

// The shared body of both helpers. `hat` is called inside Person's head frame, so it must draw
// around the head's centre and not around the feet.
void Overalls(MeshBuilder& b, Color cloth, Color shirt, const std::function<void()>& hat) {
  const Outfit outfit{.skin = kTanSkin,
                      .top = cloth,
                      .cuffs = shirt,
                      .gloves = shirt,
                      .trousers = cloth,
                      .belt = cloth.Shaded(0.72f),
                      .shoes = kWalnut};
  Person(b, outfit, [&](const FacePainter& face) {
    face.Eyes({22, 9}, 0.085f, kSnow);
    face.Smile(-26, 0.2f, kLips);
    hat();
  });
  OnChest(b, {0, 0.96f}, {0.26f, 0.17f}, cloth.Shaded(0.72f), 0.28f);
  // The straps run down the back, at negative z, while the bib above is on the front.
  b.Mirrored([&] { b.Rod({0.14f, 0.8f, -0.275f}, {0.17f, 1.2f, -0.22f}, 0.045f, shirt, 3); });
}

// Without a mask, at home, a helper is seen from above against a wooden floor, so the hair is dark.
void Helper(MeshBuilder& b) {
  Overalls(b, kOrange, kCream, [&] {
    Hair(b, kHelperHair);
    // The tufts taper to a point and all sweep to one side: from x = -0.16, 0 and 0.16 they end at
    // -0.18, 0.06 and 0.3.
    for (const float x : {-0.16f, 0.0f, 0.16f})
      b.Rod({x, 0.27f, 0.1f}, {x * 1.5f + 0.06f, 0.42f, 0.33f}, 0.12f, kHelperHair, 4, 0);
  });
}

void GoldHelper(MeshBuilder& b) {
  // Has to come before Overalls, so that body and clothes glow along with the crown.
  b.glow = 0.3f;
  Overalls(b, kBrightGold, kSnow, [&] {
    Hair(b, kBrass);
    Hat(b, 16, [&] {
      b.Lathe({}, {{0.3f, 0.27f}, {0.33f, 0.44f}, {0, 0.42f}}, kBrightGold, kHeadSides);
      b.Around(5, [&](int) { b.Cone({0, 0.42f, 0.25f}, 0.1f, 0, 0.24f, kBrightGold, 4); });
      b.Sphere({0, 0.37f, 0.32f}, 0.06f, kRed, 4);
    });
  });
}

void Frown(const FacePainter& face, Color hair) {
  face.Eyes({21, 5}, 0.075f, kSnow);
  face.b.Mirrored([&] { face.Stroke({21, 17}, {0.2f, 0.06f}, hair, 3, 20); });
}

void Guard(MeshBuilder& b) {
  const Outfit outfit{.skin = kFairSkin, .top = kBlue, .trousers = kNavy, .belt = kInk, .girth = 1.08f};
  Person(b, outfit, [&](const FacePainter& face) {
    Frown(face, kWalnut);
    b.Mirrored([&] { face.Patch({12, -23}, {0.11f, 0.05f}, kWalnut, 2, -16); });
    Hat(b, 22, [&] {
      b.Lathe({}, {{0.41f, 0.11f}, {0.38f, 0.26f}}, kInk, kHeadSides);
      b.Lathe({}, {{0.38f, 0.26f}, {0.5f, 0.36f}, {0.44f, 0.43f}, {0, 0.46f}}, kBlue, kHeadSides);
      b.Dome({0, 0.15f, 0.3f}, {0.3f, 0.06f, 0.26f}, kInk, 6);
      b.At({{0, 0.38f, 0.48f}, {55, 0, 0}}, [&] { b.Cone({}, 0.1f, 0, 0.04f, kGold, 5); });
    });
  });
  OnChest(b, {-0.16f, 1.06f}, {0.11f, 0.13f}, kGold, 0.27f);
  OnChest(b, {0, 1.02f}, {0.08f, 0.3f}, kNavy, 0.31f);
  // The buckle sits on the belt, which is part of the pelvis. Left on the chest's bone, it would
  // slide off the belt when the body bends.
  b.part = kPelvis;
  OnChest(b, {0, 0.75f}, {0.14f, 0.11f}, kGold, 0.3f);
}

void RiotGuard(MeshBuilder& b) {
  const Outfit outfit{.skin = kBrownSkin,
                      .top = kNavy,
                      .gloves = kInk,
                      .trousers = kNavy.Shaded(0.75f),
                      .belt = kInk,
                      .girth = 1.2f};
  Person(b, outfit, [&](const FacePainter& face) {
    Frown(face, kInk);
    face.Stroke({0, -28}, {0.2f, 0.06f}, kSnow, 1);
    Hat(b, 30, [&] {
      b.Lathe({}, {{0.42f, -0.03f}, {0.49f, 0}, {0.44f, 0.25f}, {0.27f, 0.42f}, {0, 0.48f}}, kNavy,
              kHeadSides);
      b.Box({0, 0.43f, -0.02f}, {0.13f, 0.12f, 0.56f}, kYellow);
      b.At({{0, 0.14f, 0.4f}, {-18, 0, 0}}, [&] {
        b.Taper({0, -0.1f, 0}, {0.62f, 0.2f}, {0.5f, 0.16f}, 0.2f, kSky);
      });
    });
  });
  // The same plates go on front and back. Multiplying the depth by 1.05 moves the yellow strip
  // outwards on both sides, to -0.357 and 0.357.
  for (const float depth : {-0.34f, 0.34f}) {
    OnChest(b, {0, 1}, {0.5f, 0.34f}, kInk, depth);
    OnChest(b, {0, 1.06f}, {0.42f, 0.08f}, kYellow, depth * 1.05f);
  }
  BothSides(b, [&](int side) {
    // Moves the pads from the chest to the arm bones, so that they follow the arms.
    b.part = kRightUpperArm + side;
    b.Dome(kShoulder + Vec3(0.05f, -0.05f, 0), {0.23f, 0.22f, 0.23f}, kSlate, kLimbSides);
  });
}

void Gunner(MeshBuilder& b) {
  const Outfit outfit{.skin = kTanSkin,
                      .top = Rgb(0x7E869C),
                      .sleeves = kSnow,
                      .trousers = kCharcoal,
                      .belt = kInk,
                      .girth = 0.94f};
  Person(b, outfit, [&](const FacePainter& face) {
    b.Mirrored([&] {
      face.Patch({21, 7}, {0.135f, 0.1f}, kInk, 2);
      face.Stroke({25, 11}, {0.08f, 0.025f}, kSky, 3, 30);
      face.Stroke({55, 11}, {0.24f, 0.04f}, kInk, 1);
    });
    face.Stroke({0, 11}, {0.14f, 0.04f}, kInk, 2);
    face.Stroke({3, -27}, {0.17f, 0.035f}, kLips, 1, 8);
    Hat(b, 26, [&] {
      b.Lathe({}, {{0.36f, 0.14f}, {0.6f, 0.19f}, {0.36f, 0.22f}}, kSilver, kHeadSides);
      b.Lathe({}, {{0.36f, 0.22f}, {0.345f, 0.33f}}, kWine, kHeadSides);
      // The middle of the crown is lower than its rim, 0.47 against 0.53, which dents the top.
      b.Lathe({}, {{0.345f, 0.33f}, {0.29f, 0.53f}, {0, 0.47f}}, kSilver, kHeadSides);
    });
  });
  OnChest(b, {0, 1.09f}, {0.2f, 0.22f}, kSnow, 0.25f);
  OnChest(b, {0, 1.04f}, {0.07f, 0.28f}, kRed, 0.275f);
}

}  // namespace

MeshPtr PersonMesh(Costume costume) {
  // The order must match Costume, because the value is used as an index with no range check. A new
  // costume needs its builder at the same position.
  static const std::array meshes{MakeMesh(Burglar), MakeMesh(Helper),    MakeMesh(GoldHelper),
                                 MakeMesh(Guard),   MakeMesh(RiotGuard), MakeMesh(Gunner)};
  return meshes[static_cast<size_t>(costume)];
}

}  // namespace lf
