/*
 * Builds the meshes of street pieces and of three kinds of house. A recipe adds coloured parts to
 * the MeshBuilder it is given, in the piece's own space, with the ground at y = 0 and the front
 * towards -z. kPieces ties a name to a recipe and a default look, and OutdoorPieces hands that
 * table out. The houses share Storeys for walls, windows and door, then set a roof at the storey
 * count times kStorey. Their door colour and lit windows derive from the size, so equal looks give
 * equal houses.
 */
#include "content/models/furnishing/outdoors.h"

namespace lf::furnishing {
namespace {

constexpr float kStorey = 2;

/// Walls with rows of windows on the front and the sides, and a door.
void Storeys(MeshBuilder& b, const Look& look, int storeys) {
  const Vec2 size = look.size;
  b.Block({}, {size.x, kStorey * static_cast<float>(storeys), size.y}, look.color);
  // The plinth sticks out 0.1 from each wall, so the door below stands 0.12 out to stay in front
  // of it.
  b.Block({}, {size.x + 0.2f, 0.35f, size.y + 0.2f}, look.color.Shaded(0.7f));
  // Houses of different depth get different doors and lit windows. A depth of 8 gives 296, and
  // Assorted takes 296 % 9 = 8, pink.
  const int salt = static_cast<int>(size.y * 37);
  // Yaw 180 is left out, so the back wall stays bare.
  for (const float yaw : {0.0f, 90.0f, 270.0f}) {
    // For the sides the two lengths swap: wall.x is the length along the wall and wall.y / 2 its
    // distance from the middle.
    const Vec2 wall = yaw == 0 ? size : Vec2(size.y, size.x);
    b.At({.euler = {0, yaw, 0}}, [&] {
      for (int storey = 0; storey < storeys; ++storey) {
        Across(wall.x - 0.6f, 2.1f, [&](float x, int i) {
          const Vec3 centre(x, kStorey * static_cast<float>(storey) + 1.15f, -wall.y / 2);
          // The door takes the place of the second window on the ground floor. A front narrower
          // than 3.75 rounds to a single bay, which has index 0, and so gets no door.
          if (yaw == 0 && storey == 0 && i == 1)
            return b.Panel(centre - Vec3(0, 0.35f, 0.12f), {1, 1.6f}, Assorted(salt));
          // Three remainders in five are lit. With salt 0 the ground floor runs 0, 2, 4, 1, 3:
          // lit, lit, dark, lit, dark.
          Window(b, centre, {1.05f, 1}, (i * 2 + storey * 3 + salt) % 5 < 3);
        });
      }
    });
  }
}

void Hedge(MeshBuilder& b, const Look& look) {
  b.Block({}, {look.size.x, 0.95f, look.size.y}, look.color, 0.2f);
}

void Hydrant(MeshBuilder& b, const Look& look) {
  b.Lathe({}, {{0.26f, 0}, {0.18f, 0.1f}, {0.18f, 0.6f}, {0.24f, 0.62f}, {0.14f, 0.8f}, {0, 0.85f}},
          look.color, 8);
  b.Rod({-0.32f, 0.45f, 0}, {0.32f, 0.45f, 0}, 0.09f, kSilver);
}

void Bin(MeshBuilder& b, const Look& look) {
  b.Cone({}, 0.3f, 0.38f, 0.85f, look.color, 8);
  b.Cone({0, 0.85f, 0}, 0.43f, 0.15f, 0.15f, look.color.Shaded(1.25f), 8);
}

// An entry that stops early is a Box without light. Where a recipe doesn't read the size, as with
// the car, the size here has to be kept in step with the mesh by hand, since it is also the
// collider's.
constexpr Piece kPieces[] = {
    {"street lamp", StreetLamp, {kCharcoal, {0.4f, 0.4f}}, Solid::Round, 4.5f},
    {"tree", Tree, {kLeaf, {1, 1}}, Solid::Round},
    {"pine", Pine, {kForest, {1.6f, 1.6f}}, Solid::Round},
    {"shrub", Shrub, {kLeaf, {1.3f, 1.3f}}, Solid::Round},
    {"hedge", Hedge, {kForest, {3, 0.9f}}},
    {"car", Car, {kRed, {2, 4.2f}}},
    {"roadblock", Roadblock, {kOrange, {3, 0.5f}}},
    {"bollard", Bollard, {kCharcoal, {0.5f, 0.5f}}, Solid::Round},
    {"rowing boat", RowingBoat, {kRed, {1.7f, 4}}},
    {"hydrant", Hydrant, {kRed, {0.5f, 0.5f}}, Solid::Round},
    {"bin", Bin, {kForest, {0.8f, 0.8f}}, Solid::Round},
};

}  // namespace

std::span<const Piece> OutdoorPieces() { return kPieces; }

void Window(MeshBuilder& b, Vec3 centre, Vec2 size, bool lit) {
  b.Panel(centre - kForward * 0.02f, size + 0.18f, kSnow);
  b.At({centre - kForward * 0.04f}, [&] {
    b.glow = lit ? 1 : 0;
    b.Mirrored([&] {
      // Each pane's inner edge lies 0.04 from the middle at any width, which leaves a 0.08 bar of
      // the frame showing between the two.
      b.Panel(kRight * (size.x / 4 + 0.015f), {size.x / 2 - 0.05f, size.y}, lit ? Rgb(0xFFD77A) : kNavy);
    });
  });
}

void StreetLamp(MeshBuilder& b, const Look& look) {
  b.Lathe({}, {{0.24f, 0}, {0.09f, 0.6f}, {0.07f, 2.9f}}, look.color, 6);
  b.Glowing([&] {
    b.Lathe({0, 2.85f, 0}, {{0.16f, 0}, {0.4f, 0.3f}, {0.36f, 0.62f}, {0.15f, 0.75f}}, kLamplight, 6);
  });
  b.Lathe({0, 3.55f, 0}, {{0.25f, 0}, {0, 0.25f}}, look.color, 6);
}

// The size isn't read: the {1, 1} in the table describes the collider, which is much narrower than
// the crown.
void Tree(MeshBuilder& b, const Look& look) {
  b.Lathe({}, {{0.32f, 0}, {0.18f, 1.6f}}, kWalnut, 5);
  b.Ellipsoid({0, 2.3f, 0}, {1.5f, 1.2f, 1.5f}, look.color, 7);
  b.Sphere({0.55f, 3.05f, -0.3f}, 0.85f, look.color.Shaded(1.15f), 6);
}

void Pine(MeshBuilder& b, const Look& look) {
  b.Lathe({}, {{0.26f, 0}, {0.2f, 0.8f}}, kWalnut, 5);
  // Tiers start 0.9 apart but are 1.6 tall, so each cone hides the tip of the one below. Their
  // radii are 1.35, 1.03 and 0.71.
  for (const float tier : {0.0f, 1.0f, 2.0f}) {
    b.Lathe({0, 0.6f + tier * 0.9f, 0}, {{1.35f - tier * 0.32f, 0}, {0, 1.6f}},
            look.color.Shaded(1 + tier * 0.14f), 7);
  }
}

void Shrub(MeshBuilder& b, const Look& look) {
  b.Dome({-0.15f, 0, 0.05f}, {0.7f, 0.95f, 0.7f}, look.color, 6);
  b.Dome({0.4f, 0, -0.25f}, {0.5f, 0.62f, 0.5f}, look.color.Shaded(1.18f), 6);
}

void Car(MeshBuilder& b, const Look& look) {
  b.Block({0, 0.22f, 0}, {1.9f, 0.68f, 4.1f}, look.color, 0.2f);
  b.Taper({0, 0.9f, 0.3f}, {1.62f, 2.4f}, {1.4f, 1.5f}, 0.52f, kNavy);
  b.Block({0, 1.42f, 0.3f}, {1.46f, 0.1f, 1.6f}, look.color, 0.07f);
  b.Mirrored([&] {
    // Height and radius are both 0.38, so the wheels just touch the ground.
    for (const float z : {-1.3f, 1.3f}) b.Rod({0.7f, 0.38f, z}, {1, 0.38f, z}, 0.38f, kInk, 8);
    b.Block({0.6f, 0.5f, -2.02f}, {0.4f, 0.22f, 0.12f}, kCream);
    b.Block({0.6f, 0.5f, 2.02f}, {0.4f, 0.2f, 0.12f}, kRed);
  });
}

void Roadblock(MeshBuilder& b, const Look& look) {
  // Boards are a fixed 0.6 wide, while Across stretches its step to fit. A width of 3 gives five
  // that meet exactly; 3.2 gives five with gaps of 0.04.
  Across(look.size.x, 0.6f, [&](float x, int i) {
    b.Block({x, 0.6f, 0}, {0.6f, 0.35f, 0.24f}, i % 2 ? kSnow : look.color);
  });
  b.Mirrored([&] {
    const float x = look.size.x / 2 - 0.3f;
    b.Taper({x, 0, 0}, {0.16f, 0.8f}, {0.16f, 0.14f}, 0.9f, kSteel);
    b.Glowing([&] { b.Sphere({x, 1.1f, 0}, 0.16f, kGold, 5); });
  });
}

void Bollard(MeshBuilder& b, const Look& look) {
  b.Lathe({}, {{0.2f, 0}, {0.17f, 0.4f}, {0.28f, 0.5f}, {0, 0.62f}}, look.color, 6);
}

void RowingBoat(MeshBuilder& b, const Look& look) {
  const std::vector<Vec2> hull{{0, -2},       {-0.65f, -1.1f}, {-0.85f, 0.3f}, {-0.62f, 1.9f},
                               {0.62f, 1.9f}, {0.85f, 0.3f},   {0.65f, -1.1f}};
  b.Prism(hull, 0, 0.5f, look.color);
  // The same outline, shrunk and 0.02 higher than the hull, leaves a rim of the hull's colour
  // around the wooden inside.
  b.At({.scale = {0.8f, 1, 0.88f}}, [&] { b.Prism(hull, 0.4f, 0.52f, kWalnut); });
  for (const float z : {-0.6f, 0.3f, 1.2f}) b.Block({0, 0.5f, z}, {1.25f, 0.08f, 0.34f}, kPine);
}

void Cottage(MeshBuilder& b, const Look& look) {
  const Vec2 size = look.size;
  // Walls much redder than they are blue get a grey roof, so that roof and walls contrast. Red 0.8
  // with blue 0.4 gives slate; with blue 0.7, terracotta.
  const Color roof = look.color.r > look.color.b + 0.3f ? kSlate : kTerracotta;
  Storeys(b, look, 2);
  // The eaves reach 0.35 past the walls. The ridge is 1.5 shorter than the house, so the width
  // must be more than that.
  b.Taper({0, 2 * kStorey, 0}, size + 0.7f, {size.x - 1.5f, 0.25f}, 2.2f, roof);
  b.Block({size.x / 4, 2 * kStorey, -0.9f}, {0.8f, 2.6f, 0.8f}, kStone, 0.1f);
  b.Block({-size.x / 6, 2 * kStorey, -size.y / 4}, {1.5f, 1.7f, 1.8f}, look.color, 0.2f);
  // Lies on the front face of the dormer above, whose depth of 1.8 puts that face 0.9 before its
  // middle; move both together.
  Window(b, {-size.x / 6, 2 * kStorey + 1.15f, -size.y / 4 - 0.9f}, {0.9f, 0.5f}, true);
}

void Tenement(MeshBuilder& b, const Look& look) {
  const Vec2 size = look.size;
  const float top = 3 * kStorey;
  Storeys(b, look, 3);
  b.Block({0, top, 0}, {size.x + 0.4f, 0.3f, size.y + 0.4f}, look.color.Shaded(1.15f));
  // The cornice ends at top + 0.3, so the roof surface lies 0.02 higher to show.
  b.Tile({0, top + 0.32f, 0}, size - 0.5f, kSlate);
  b.Block({size.x / 4, top, -0.5f}, {1.6f, 1, 1.2f}, kSteel, 0.1f);
  b.Lathe({-size.x / 4, top, 0.6f}, {{0.9f, 0}, {0.9f, 1.6f}, {1, 1.6f}, {0, 2.3f}}, kOak, 8);
  // An awning centred on the front wall: half of its 1.6 depth juts out, and its foot at 1.85
  // clears the 1.6 tall door.
  b.Taper({0, kStorey - 0.15f, -size.y / 2}, {size.x - 1, 1.6f}, {size.x - 1, 0.05f}, 0.5f,
          Assorted(static_cast<int>(size.y * 11)));
}

void Mansion(MeshBuilder& b, const Look& look) {
  constexpr Color kVerdigris = Rgb(0x5DBFA4);
  const Vec2 size = look.size;
  Storeys(b, look, 2);
  b.Block({0, 2 * kStorey, 0}, {size.x + 0.5f, 0.25f, size.y + 0.5f}, kSnow);
  b.Taper({0, 2 * kStorey + 0.25f, 0}, size, size - 2.2f, 1.3f, kVerdigris);
  // The roof ends at 1.55 above the walls, so the dome starts 0.05 inside it and leaves no gap.
  b.Dome({0, 2 * kStorey + 1.5f, 0}, {1.4f, 1.6f, 1.4f}, kVerdigris.Shaded(1.15f));
  b.Lathe({0, 2 * kStorey + 3, 0}, {{0.16f, 0}, {0, 1}}, kGold, 4);
}

}  // namespace lf::furnishing
