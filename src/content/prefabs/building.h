#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/world.h"
#include "heist/level_materials.h"
#include "heist/map_file.h"

namespace lf {

/// The materials that one building shares, bare until a `LevelMaterials` covers them.
struct BuildingMaterials {
  MaterialPtr wall = std::make_shared<Material>(Shading::Wall);
  /// One for each floor of the plan.
  std::vector<MaterialPtr> floors{std::make_shared<Material>(Shading::Floor)};
  MaterialPtr insideDetail = std::make_shared<Material>();
  MaterialPtr outsideDetail = std::make_shared<Material>();
};

/// The root "Level" with the children "Fixed Positions", "Level Enemies", "Floor", "Walls" and
/// "Doors". The fixed positions have yet to be put in place, and the doors to be hung.
Object& AddBuilding(World& world, const FloorPlan& plan, const BuildingMaterials& materials);

/// Without textures.
LevelMaterials& AddLevelMaterials(Object& level, const BuildingMaterials& materials);

/// Gives `set` the theme's textures, for the walls and the first floor.
void ChooseTextures(LevelMaterials& set, const MapTheme& theme);

}  // namespace lf
