/*
 * Models each town as a small island and photographs it for the map screen. TownPicture caches one
 * texture per town and has Stage set up a world with the model and a camera on the first request.
 * Settlement builds the island, then the road through the stops, and last the houses and groves on
 * the lots that remain free. GroundOf ties the model to the canvas: it puts each stop where the
 * camera will show it at its place in kTownStops, so pitch, scale and field of view belong
 * together.
 */
#include "content/models/town.h"

#include <cmath>

#include "content/models/palette.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "frame/scene_id.h"
#include "heist/map_file.h"

namespace lf {
namespace {

using namespace paint;

constexpr float kCanvasUnitsPerUnit = 40;
constexpr float kPitch = 55;
/// From this far the view is all but flat, so that the stops lie where the map's buttons are.
constexpr float kCameraDistance = 400;
constexpr Vec2 kIslandRadii{14.6f, 26};
constexpr float kLotSize = 3.1f;

// Heights holds the lowest and the highest wall, and treeShare the chance that a lot becomes a
// grove instead of a house.
struct TownStyle {
  Color ground;
  Color shore;
  std::array<Color, 3> walls;
  std::array<Color, 2> roofs;
  Vec2 heights;
  float treeShare;
  enum class Roof { Gabled, Flat, Domed } roof;
};

// Indexed by town number, in the order of kTownNames.
constexpr std::array<TownStyle, kTownNames.size()> kStyles{{
    {Rgb(0x7CC56B),
     kBone,
     {kCream, kSky, kYellow},
     {kTerracotta, kRed},
     {1.1f, 1.8f},
     0.25f,
     TownStyle::Roof::Gabled},
    {Rgb(0x8C97B8),
     kSilver,
     {kBlue, kTerracotta, kTeal},
     {kSilver, kCream},
     {1.8f, 4},
     0.12f,
     TownStyle::Roof::Flat},
    {Rgb(0x4FB06B),
     kStone,
     {kSnow, kPink, kCream},
     {kPurple, kTeal},
     {1, 1.6f},
     0.55f,
     TownStyle::Roof::Gabled},
    {Rgb(0xD9C9A0),
     kSnow,
     {kSnow, kCream, kWine},
     {kGold, kTeal},
     {1.4f, 2.3f},
     0.3f,
     TownStyle::Roof::Domed},
}};

// Looking down at the pitch shortens depth on the ground by its sine, about 0.82, so dividing by
// that cancels it. The stop (-240, -560) lands at x -6 and z -17.1.
Vec2 GroundOf(Vec2 stop) {
  return Vec2(stop.x, stop.y / std::sin(glm::radians(kPitch))) / kCanvasUnitsPerUnit;
}

float DistanceToRoad(Vec2 point, size_t stops) {
  float nearest = kInfinity;
  for (size_t i = 1; i < stops; ++i) {
    const Vec2 from = GroundOf(kTownStops[i - 1]);
    const Vec2 along = GroundOf(kTownStops[i]) - from;
    // The nearest point on the segment, held between its ends. Two equal stops in a row would make
    // this a division by zero.
    const float t = Clamp01(glm::dot(point - from, along) / glm::dot(along, along));
    nearest = std::min(nearest, glm::distance(point, from + along * t));
  }
  return nearest;
}

/// Below 1 on the island, which is between an ellipse and a rectangle.
float Outwardness(Vec2 point) {
  const Vec2 share = glm::abs(point / kIslandRadii);
  // Cubes instead of squares push the outline toward the corners. The result grows in proportion
  // to the point, so dividing a point by it lands exactly on the outline, as Island does.
  return std::cbrt(share.x * share.x * share.x + share.y * share.y * share.y);
}

void Island(MeshBuilder& b, const TownStyle& style, float phase) {
  const auto layer = [&](float margin, float top, Color color) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 64; ++i) {
      const float angle = 2 * kPi * static_cast<float>(i) / 64;
      const Vec2 ray = Vec2(std::cos(angle), std::sin(angle)) * kIslandRadii;
      // Nine is a whole number of waves per turn, so the outline closes without a step. The layers
      // share the wave and the phase, which keeps the shore bands even in width.
      outline.push_back(ray / Outwardness(ray) +
                        glm::normalize(ray) * (margin + 0.4f * std::sin(9 * angle + phase)));
    }
    b.Prism(outline, -1, top, color);
  };
  layer(1.7f, -0.95f, kBlue);
  layer(0.7f, -0.4f, style.shore);
  layer(-0.2f, 0, style.ground);
}

void Road(MeshBuilder& b, size_t stops) {
  for (size_t i = 0; i < stops; ++i) {
    const Vec2 stop = GroundOf(kTownStops[i]);
    // The road's parts are stacked by height: cream edges at 0.02, slate strips at 0.05, slate
    // discs at 0.08, dashes at 0.11. So the surface runs unbroken through the edges at a stop.
    b.Disc({stop.x, 0.02f, stop.y}, 2.7f, kCream, 24);
    b.Disc({stop.x, 0.08f, stop.y}, 2.4f, kSlate, 24);
    if (i == 0) continue;
    const Vec2 back = GroundOf(kTownStops[i - 1]) - stop;
    const float length = glm::length(back);
    b.At({{stop.x, 0, stop.y}, {0, glm::degrees(std::atan2(back.x, back.y)), 0}}, [&] {
      b.Tile({0, 0.02f, length / 2}, {2.4f, length}, kCream);
      b.Tile({0, 0.05f, length / 2}, {1.9f, length}, kSlate);
      // Starts and ends clear of the discs of radius 2.4. The first stretch is 14.4 long and gets
      // 7 dashes, from 3 to 11.4.
      for (float z = 3; z < length - 2.5f; z += 1.4f) b.Tile({0, 0.11f, z}, {0.2f, 0.7f}, kYellow);
    });
  }
}

void House(MeshBuilder& b, const TownStyle& style, Random& random) {
  const float height = random.Range(style.heights.x, style.heights.y);
  // The bounds here and for the walls below are the last indices of those arrays and must change
  // with them.
  const Color roof = style.roofs[random.Int(0, 1)];
  b.Block({}, {2, height, 1.8f}, style.walls[random.Int(0, 2)]);
  // Leaves at least 0.25 of wall above a window's middle. A height of 1.8 gives rows at 0.6 and
  // 1.35; the lowest houses get one row.
  for (float y = 0.6f; y < height - 0.25f; y += 0.75f) {
    for (const float x : {-0.6f, 0.0f, 0.6f}) {
      const Color pane = random.Value() < 0.6f ? kGold : kNavy;
      // The wall's face is at -0.9, so the panes stand 0.02 in front of it. They are on the side
      // toward the camera alone.
      b.Glowing([&] { b.Panel({x, y, -0.92f}, {0.34f, 0.44f}, pane); });
    }
  }
  if (style.roof == TownStyle::Roof::Gabled)
    return b.Taper({0, height, 0}, {2.3f, 2.1f}, {1.5f, 0.05f}, 0.9f, roof);
  b.Block({0, height, 0}, {2.2f, 0.18f, 2}, style.roof == TownStyle::Roof::Flat ? roof : kSilver);
  if (style.roof == TownStyle::Roof::Flat) return b.Block({0.3f, height, 0.2f}, {0.7f, 0.55f, 0.6f}, kSlate);
  b.Dome({0, height + 0.18f, 0}, {0.8f, 0.9f, 0.8f}, roof);
  // Starts a little below the dome's top, which is at 1.08, so the two join.
  b.Cone({0, height + 1, 0}, 0.1f, 0, 0.6f, kGold, 5);
}

void Grove(MeshBuilder& b, Random& random) {
  b.Around(3, [&](int) {
    const float size = random.Range(0.55f, 0.85f);
    b.Cylinder({0.75f, 0, 0}, 0.12f, 0.6f, kWalnut, 5);
    // The crown's underside is at 0.4 for any size, so the trunk of 0.6 always reaches into it.
    b.Sphere({0.75f, 0.4f + size, 0}, size, Lerp(kForest, kLime, random.Range(0, 0.7f)), 6);
  });
}

void Settlement(MeshBuilder& b, int town) {
  const TownStyle& style = kStyles.at(town);
  Random random(town + 1);
  Island(b, style, static_cast<float>(town));
  // The last town may have fewer maps than stops: with 18 maps, town 3 gets 3 stops. The
  // subtraction is unsigned, so the towns before this one must not use up more than kMapCount.
  const size_t stops = std::min(kTownStops.size(), kMapCount - town * kTownStops.size());
  Road(b, stops);
  for (int row = -8; row <= 8; ++row) {
    for (int column = -5; column <= 5; ++column) {
      // Odd rows shift by half a lot, negative ones too, as -1 also counts as true.
      const Vec2 lot = Vec2(static_cast<float>(column) + (row % 2 ? 0.5f : 0), row) * kLotSize;
      // Keeps buildings off the shore and the road. Skipped lots draw nothing, so moving a stop
      // also changes the houses that come after it.
      if (Outwardness(lot) > 0.9f || DistanceToRoad(lot, stops) < 2.7f) continue;
      b.At({{lot.x, 0, lot.y}, {0, random.Range(-24, 24), 0}},
           [&] { random.Value() < style.treeShare ? Grove(b, random) : House(b, style, random); });
    }
  }
}

void Stage(World& world, int town) {
  AddScenery(world.Create("Town"), "Island", MakeMesh([town](MeshBuilder& b) { Settlement(b, town); }));
  const Quat down = FromEuler({kPitch, 0, 0});
  Camera& camera = world.Create("Camera", down * kForward * -kCameraDistance).Add<Camera>();
  camera.object().SetRotation(down);
  // Makes the view exactly as tall as the picture at the camera's distance: 2000 canvas units are
  // 50 units, seen from 400, which gives about 7.2 degrees.
  camera.fieldOfView =
      2 * glm::degrees(std::atan(kTownPictureSize.y / 2 / kCanvasUnitsPerUnit / kCameraDistance));
  camera.nearPlane = kCameraDistance - 50;
  camera.farPlane = kCameraDistance + 50;
  camera.background = kClear;
}

}  // namespace

TexturePtr TownPicture(int town) {
  static std::array<TexturePtr, kTownNames.size()> pictures;
  TexturePtr& picture = pictures.at(town);
  // The 810 by 1200 pixels are 0.6 of kTownPictureSize on both axes, so the picture is not
  // stretched when shown.
  if (!picture) picture = MakePhoto(810, 1200, [town](World& world) { Stage(world, town); });
  return picture;
}

}  // namespace lf
