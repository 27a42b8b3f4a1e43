/*
 * Builds one wall cell beside one floor cell and checks where textures end up: on a wall's own
 * copy of the material, or on the shared one.
 */
#include "heist/level_materials.h"

#include "content/prefabs/building.h"
#include "engine/render/mesh_renderer.h"
#include "heist/wall.h"
#include "support/engine_test.h"

namespace lf {
namespace {

using LevelMaterialsTest = EngineTest;

TEST_F(LevelMaterialsTest, WallsCopyTheMapsTexturesAndEmptyOnesChangeNothing) {
  const TexturePtr old = MakeTexture(1, 1, {});
  const TexturePtr paper = MakeTexture(1, 1, {});
  const BuildingMaterials materials;
  materials.wall->SetTexture("_Top", old);
  FloorPlan plan(2, 1);
  plan.Set(0, 0, {GridType::wall});
  plan.Set(1, 0, {GridType::floor});
  // Just the inside texture is given, so the wall's top must keep the old one.
  AddLevelMaterials(AddBuilding(world, plan, materials), materials).wallInside = paper;
  Step();

  const Material& own = *world.Find<Wall>()->object().Get<MeshRenderer>().SharedMaterial();
  EXPECT_EQ(own.GetTexture("_Inside_Base"), paper);
  EXPECT_EQ(own.GetFloat("_Tiling_Inside"), 0.5f);
  EXPECT_EQ(own.GetTexture("_Top"), old);
  // The floor lies to the wall's right, which marks the wall's own material and leaves the shared
  // one at 0.
  EXPECT_EQ(own.GetInt("_Right"), 1);
  EXPECT_EQ(materials.wall->GetInt("_Right"), 0);

  auto& helper = world.Create("Helper").Add<MaterialHelper>();
  helper.materials = {materials.wall};
  helper.outerTexture = paper;
  helper.ChangeWallTextures();
  EXPECT_EQ(materials.wall->GetTexture("_Outside"), paper);
  // The helper writes to the material it is handed, and here an unset texture does clear the old
  // one.
  EXPECT_EQ(materials.wall->GetTexture("_Top"), nullptr);
}

}  // namespace
}  // namespace lf
