#include "content/prefabs/building.h"

#include <functional>
#include <stdexcept>

#include "content/models/architecture.h"
#include "content/prefabs/stage.h"
#include "content/textures/coverings.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "frame/layers.h"
#include "heist/wall.h"

namespace lf {
namespace {

/// Taller than a wall looks, so that nothing is seen, shot or flung over it.
constexpr float kWallSolidHeight = 3;
/// The street's one slab is what is walked on; the floor's own colliders lie just under its top, so
/// that nothing catches on their seams.
constexpr float kFloorSolidTop = -0.05f;
/// A room's light reaches over its walls, so that the building stands out of the night.
constexpr float kLightSpill = 1.15f;

struct Patch {
  Vec3 centre;
  Vec2 size;
};

/// A few rectangles that together cover the cells that are `wanted`.
template <class Wanted>
std::vector<Patch> Patches(FloorPlan plan, Wanted wanted) {
  const auto whole = [&](int x, int y, int width) {
    for (int i = 0; i < width; ++i) {
      if (!std::invoke(wanted, plan.At(x + i, y))) return false;
    }
    return true;
  };
  std::vector<Patch> patches;
  for (int y = 0; y < plan.Height(); ++y) {
    for (int x = 0; x < plan.Width(); ++x) {
      if (!whole(x, y, 1)) continue;
      Cell size(1, 1);
      while (whole(x + size.x, y, 1)) ++size.x;
      while (whole(x, y + size.y, size.x)) ++size.y;
      for (int i = 0; i < size.x * size.y; ++i) plan.Set(x + i % size.x, y + i / size.x, {});
      patches.push_back({Vec3(x, 0, y) + Vec3(size.x - 1, 0, size.y - 1) * 0.5f, size});
    }
  }
  return patches;
}

void AddFixedPositions(Object& level) {
  Object& positions = level.AddChild("Fixed Positions");
  positions.AddChild("Truck Position").SetLocalRotation(FromYaw(270));
  positions.AddChild("Steal Position");
  positions.AddChild("Player Position");
  // Each group is meant to stand in its door, which leaves its points outside.
  const auto addGroup = [&](const char* name, Vec3 first, Vec3 second) {
    Object& group = positions.AddChild(name);
    group.AddChild("Spawn Point", first);
    group.AddChild("Spawn Point", second);
  };
  addGroup("BottomSpawnPoints", {4, 0, -7}, {6, 0, -5});
  addGroup("MidSpawnPoints", {-3, 0, -1}, {-3, 0, 1});
  addGroup("TopSpawnPoints", {3, 0, -1}, {3, 0, 1});
}

enum Side { kNone = 0, kRightSide = 1, kLeftSide = 2, kForwardSide = 4, kBackSide = 8 };

/// A piece of trim for a wall with these wallish neighbours. It is inside if `facing` is a room.
struct Dressing {
  int neighbours;
  WallTrim trim;
  float yaw;
  bool Wall::*facing;  ///< Null for always inside.
};

constexpr Dressing kDressings[] = {
    {kNone, WallTrim::Pillar, 0, nullptr},
    {kForwardSide, WallTrim::End, 90, nullptr},
    {kRightSide, WallTrim::End, 180, nullptr},
    {kBackSide, WallTrim::End, 270, nullptr},
    {kLeftSide, WallTrim::End, 0, nullptr},
    {kRightSide | kLeftSide, WallTrim::Side, 0, &Wall::forward},
    {kRightSide | kLeftSide, WallTrim::Side, 180, &Wall::back},
    {kForwardSide | kBackSide, WallTrim::Side, 270, &Wall::left},
    {kForwardSide | kBackSide, WallTrim::Side, 90, &Wall::right},
    {kRightSide | kForwardSide, WallTrim::Corner, 180, &Wall::left},
    {kRightSide | kBackSide, WallTrim::Corner, 270, &Wall::left},
    {kLeftSide | kBackSide, WallTrim::Corner, 0, &Wall::right},
    {kLeftSide | kForwardSide, WallTrim::Corner, 90, &Wall::right},
    {kRightSide | kLeftSide | kForwardSide, WallTrim::Corner, 180, &Wall::back},
    {kLeftSide | kForwardSide | kBackSide, WallTrim::Corner, 90, &Wall::right},
    {kRightSide | kLeftSide | kBackSide, WallTrim::Corner, 0, &Wall::forward},
    {kRightSide | kForwardSide | kBackSide, WallTrim::Corner, 270, &Wall::left},
};

void AddWall(Object& walls, const FloorPlan& plan, int x, int y, const BuildingMaterials& materials) {
  const GridItem right = plan.At(x + 1, y);
  const GridItem left = plan.At(x - 1, y);
  const GridItem forward = plan.At(x, y + 1);
  const GridItem back = plan.At(x, y - 1);

  Object& object = AddScenery(walls, "Wall", WallMesh(), {x, 0, y}).object();
  auto& wall = object.Add<Wall>();
  wall.right = right.IsFloor();
  wall.left = left.IsFloor();
  wall.forward = forward.IsFloor();
  wall.back = back.IsFloor();
  wall.material = materials.wall;

  const int neighbours = right.IsWallish() * kRightSide | left.IsWallish() * kLeftSide |
                         forward.IsWallish() * kForwardSide | back.IsWallish() * kBackSide;
  for (const Dressing& dressing : kDressings) {
    if (dressing.neighbours != neighbours) continue;
    const bool inside = !dressing.facing || wall.*dressing.facing;
    AddScenery(object, "Wall Detail", WallTrimMesh(dressing.trim), {}, dressing.yaw)
        .SetMaterial(inside ? materials.insideDetail : materials.outsideDetail);
  }
}

}  // namespace

Object& AddBuilding(World& world, const FloorPlan& plan, const BuildingMaterials& materials) {
  Object& level = world.Create("Level");
  AddFixedPositions(level);
  level.AddChild("Level Enemies");
  Object& floor = level.AddChild("Floor");
  Object& walls = level.AddChild("Walls");
  level.AddChild("Doors");
  floor.layer = layers::kFloor;
  walls.layer = layers::kWall;

  for (int y = 0; y < plan.Height(); ++y) {
    for (int x = 0; x < plan.Width(); ++x) {
      const GridItem cell = plan.At(x, y);
      if (cell.IsWall()) AddWall(walls, plan, x, y, materials);
      if (cell.IsFloor() && static_cast<size_t>(cell.covering) >= materials.floors.size())
        throw std::out_of_range("a floor cell's covering has no material");
    }
  }
  // The floor is laid by the rectangle too: a software rasteriser pays for each triangle it is sent.
  for (size_t covering = 0; covering < materials.floors.size(); ++covering) {
    std::vector<Patch> patches = Patches(plan, [covering](const GridItem& cell) {
      return cell.IsFloor() && static_cast<size_t>(cell.covering) == covering;
    });
    if (patches.empty()) continue;
    const MeshPtr tiles = MakeMesh([patches = std::move(patches)](MeshBuilder& b) {
      for (const auto& [centre, size] : patches) b.GridTile(centre, glm::ivec2(size), kWhite);
    });
    AddScenery(floor, "Floor Tiles", tiles).SetMaterial(materials.floors[covering]);
  }

  // Colliders and light go by the rectangle: a thousand cells would each cost their share of a frame.
  Object& lights = level.AddChild("Room Lights");
  for (const auto& [centre, size] : Patches(plan, &GridItem::IsFloor)) {
    floor.Add<BoxCollider>(Vec3(size.x, 1, size.y), centre + kUp * (kFloorSolidTop - 0.5f));
    AddRoomLight(lights, centre, size + 2 * kLightSpill);
  }
  for (const auto& [centre, size] : Patches(plan, &GridItem::IsWall)) {
    walls.Add<BoxCollider>(Vec3(size.x, kWallSolidHeight, size.y), centre + kUp * (kWallSolidHeight / 2));
  }
  return level;
}

LevelMaterials& AddLevelMaterials(Object& level, const BuildingMaterials& materials) {
  auto& set = level.Add<LevelMaterials>();
  set.wallMaterial = materials.wall;
  set.floorMat = materials.floors.front();
  set.wallDetIn = materials.insideDetail;
  set.wallDetOut = materials.outsideDetail;
  return set;
}

void ChooseTextures(LevelMaterials& set, const MapTheme& theme) {
  set.wallInside = CoveringTexture(theme.wallInside);
  set.wallOutside = CoveringTexture(theme.wallOutside);
  set.wallTop = CoveringTexture({.base = theme.wallTop});
  set.innerDetail = CoveringTexture({.base = theme.trimInside});
  set.outerDetail = CoveringTexture({.base = theme.trimOutside});
  set.floor = CoveringTexture(theme.floors.front());
  set.wallInsideTiling = set.wallOutsideTiling = set.wallTopTiling = set.floorTiling = kCoveringTiling;
}

}  // namespace lf
