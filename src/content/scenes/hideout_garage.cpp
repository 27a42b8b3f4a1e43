/*
 * Builds the hideout's garage under a single root at the origin: shell, street, furniture, an
 * easel with a painting, and the money piles. What is seen and what blocks actors are mostly
 * separate, as meshes carry the look while plain boxes on the floor, wall and furniture layers do
 * the colliding. `AddBox` makes those boxes, and `MakeSolid` uses it for furniture, including
 * pieces added by other parts of the hideout. The piles start hidden and are handed in order to
 * `HideoutMoney`.
 */
#include "content/models/garage.h"
#include "content/models/palette.h"
#include "content/models/street.h"
#include "content/models/treasure.h"
#include "content/prefabs/effects.h"
#include "content/prefabs/furniture.h"
#include "content/prefabs/people.h"
#include "content/prefabs/stage.h"
#include "content/prefabs/surround.h"
#include "content/scenes/hideout_parts.h"
#include "content/textures/artworks.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "frame/layers.h"
#include "hideout/hideout_money.h"

namespace lf {
namespace {

using namespace garage;

// Floor, walls and room light are all placed from this middle and the floor's size, so a change to
// the garage's bounds moves them together.
constexpr Vec3 kMiddle{0, 0, (kNorth + kSouth) / 2};
constexpr Vec2 kFloorSize{2 * kHalfWidth, kNorth - kSouth};

// The collider gets a child of its own, so that its layer can differ from the parent's. `center`
// is relative to the parent.
void AddBox(Object& parent, int layer, Vec3 center, Vec3 size) {
  Object& box = parent.AddChild("Collider", center);
  box.layer = layer;
  box.Add<BoxCollider>(size);
}

void AddShell(Object& root) {
  AddScenery(root, "Floor", FloorMesh()).castsShadow = false;
  AddScenery(root, "Walls", WallsMesh());
  AddRoomLight(root, kMiddle, kFloorSize + 2 * kWallThickness);
  // One unit thick and sunk by half of that, so that its top is at height 0.
  AddBox(root, layers::kFloor, kMiddle - kUp / 2.0f, {kFloorSize.x, 1, kFloorSize.y});
  // The north one also shuts the gate, which only the truck goes through.
  for (const float side : {-1.0f, 1.0f}) {
    // The side boxes are 1 wide and centred 0.3 beyond the wall line, so they reach 0.2 into the
    // room, while those at the ends begin exactly at the floor's edge. The extra 2 in length makes
    // the boxes overlap at the corners and leaves no gap there.
    AddBox(root, layers::kWall, kMiddle + Vec3(side * (kHalfWidth + 0.3f), 2, 0), {1, 4, kFloorSize.y + 2});
    AddBox(root, layers::kWall, kMiddle + Vec3(0, 2, side * (kFloorSize.y / 2 + 0.5f)),
           {kFloorSize.x + 2, 4, 1});
  }
}

void AddStreet(Object& root) {
  // The block is longer than the garage by a forecourt, which the truck drives out over.
  static const StreetPlan plan{.low = {-kHalfWidth - 1, kSouth - 1}, .high = {kHalfWidth + 1, kNorth + 2}};
  // Both meshes are built on the first visit and kept for later ones. The lambdas can use `plan`
  // without capturing it because it is static.
  static const MeshPtr pavements = MakeMesh([](MeshBuilder& b) { BuildPavements(b, plan); });
  static const MeshPtr neighbourhood = MakeMesh([](MeshBuilder& b) { BuildNeighbourhood(b, plan); });
  AddPaving(root, "Pavements", pavements);
  AddScenery(root, "Neighbourhood", neighbourhood);
  for (const Vec3& lamp : plan.Lamps()) AddLampLight(root, lamp);
  AddLampLight(root, {0, 0, kNorth + 3}, 4, 0.5f);
}

void Furnish(Object& root) {
  const MapFurniture common[] = {
      {"palm", {-7.7f, 0, 13.1f}},
      {"palm", {-7.8f, 0, -1.9f}},
      {"palm", {7.8f, 0, -1.9f}},
      {"fern", {-7.7f, 0, -15.1f}},
      {"crates", {-7.3f, 0, 6.2f}},
      {"safe", {7.4f, 0, -11.2f}},

      {"pouffe", {-2.9f, 0, -14}},
      {"floor lamp", {-2.6f, 0, -11.4f}},
      {"barrel", {7.8f, 0, 9.6f}, 0, paint::kBlue},
      {"barrel", {7.7f, 0, 8.4f}, 0, paint::kYellow},
  };
  for (const MapFurniture& piece : common) AddFurniture(root, piece);
  // Kept out of the list because it alone is scaled down.
  AddFurniture(root, {"jukebox", {-7.7f, 0, -11.4f}, -15}).SetLocalScale(Vec3(0.62f));

  // A piece with a mesh from the garage's own models. The second number of `place` and of
  // `footprint` runs along z. The solid box is a child of the piece and turns with its yaw, so the
  // footprint is that of the unturned piece.
  struct Piece {
    MeshPtr mesh;
    Vec2 place;
    Vec2 footprint;
    float yaw = 0;
  };
  const Piece own[] = {
      {PlanningTableMesh(), {-5.8f, 11}, {3.6f, 2.3f}}, {ToolChestMesh(), {6.2f, 6.6f}, {1.6f, 0.9f}, 12},
      {TyresMesh(), {-3.6f, 13.2f}, {1.2f, 1.2f}},      {TyresMesh(), {7.8f, 6.4f}, {1.2f, 1.2f}},
      {SofaMesh(), {-5, -11.6f}, {3.9f, 1.5f}},         {CoffeeTableMesh(), {-5, -13.8f}, {2.2f, 1.2f}},

  };
  for (const Piece& piece : own) {
    Object& object =
        AddScenery(root, "Furniture", piece.mesh, {piece.place.x, 0, piece.place.y}, piece.yaw).object();
    MakeSolid(object, {piece.footprint.x, 2, piece.footprint.y});
  }
}

/// The one painting that the gang has kept.
void AddKeepsake(Object& root) {
  Object& easel = AddScenery(root, "Easel", EaselMesh(), {5, 0, -11.3f}).object();
  MakeSolid(easel, {1.5f, 2, 0.9f});
  // The canvas is a child of the frame, so leaning the frame back tilts the painting with it.
  Object& frame = AddScenery(easel, "Frame", PictureFrameMesh(kFinestTier), kUp * kPaintingHeight).object();
  frame.SetLocalRotation(FromEuler({kEaselLean, 0, 0}));
  AddScenery(frame, "Canvas", CanvasMesh())
      .SetMaterial(MakeMaterial(kWhite, Shading::Lit, Blend::Opaque, ArtworkTexture(0)));
}

void AddMoneyPiles(Object& root) {
  Object& hoard = root.AddChild("Money Piles", {5.2f, 0, -13.7f});
  auto& piles = hoard.Add<HideoutMoney>();
  for (int i = 0; i < HideoutMoney::kMapsForAllPiles; ++i) {
    // Two rows on the floor, and a third that ends up on top of them.
    const int row = i / 6;
    // Pile 7 is in row 1 and goes to x = 0.95 - 2.4 = -1.45, z = 0.65 - 1.3 = -0.65. Pile 12 opens
    // row 2 at the same x, but at z = 0 and 0.45 up, so it rests across the two rows below.
    const Vec3 place{static_cast<float>(i % 6) * 0.95f - (row == 2 ? 1.45f : 2.4f), row == 2 ? 0.45f : 0,
                     row == 2 ? 0 : 0.65f - 1.3f * static_cast<float>(row)};
    // Mixes the loot by index, the same on every visit: piles 3, 8 and 13 are gold, 5 and 12 are
    // gems, and the others among the first 13 are cash. Gold wins where both rules apply.
    const LootKind kind = i % 5 == 3 ? LootKind::GoldBars : (i % 7 == 5 ? LootKind::Gems : LootKind::Cash);
    Object& pile =
        AddScenery(hoard, "Pile", LootMesh(kind, kFinestTier - i % 3), place, static_cast<float>(i * 47))
            .object();
    MakeSolid(pile, {0.9f, 1, 0.9f});
    AddGlints(pile, Vec3(0.5f), 0.5f);
    pile.SetActive(false);
    // Added in index order, so the rows on the floor come before the one on top of them.
    piles.money.emplace_back(pile);
  }
}

}  // namespace

// The box is raised by half its height, since a collider is placed by its centre: one 2 high is
// centred at 1 and stands on the floor.
void MakeSolid(Object& object, Vec3 size) { AddBox(object, layers::kFurniture, kUp * size.y / 2.0f, size); }

Object& AddPad(Object& parent, std::string name, Vec3 position, Vec2 size, Color color) {
  Object& pad = parent.AddChild(std::move(name), position);
  // The trigger extends past the visible pad by `kRingReach` on each side, and from the floor up
  // to 2.
  pad.Add<BoxCollider>(Vec3(size.x + 2 * kRingReach, 2, size.y + 2 * kRingReach), kUp).SetTrigger(true);
  // Must be the first child added, as callers are promised the look as child 0.
  AddScenery(pad, "Look", PadMesh(size, color)).castsShadow = false;
  return pad;
}

Object& AddGarage(World& world) {
  Object& root = world.Create("Garage");
  AddShell(root);
  AddStreet(root);
  Furnish(root);
  AddKeepsake(root);
  AddMoneyPiles(root);
  return root;
}

}  // namespace lf
