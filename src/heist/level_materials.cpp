/*
 * Writes textures and their tiling into materials, once on creation for a map's building or on
 * request for a whole list of wall materials. Both ways share one helper, so a texture and its
 * repeat factor change together.
 */
#include "heist/level_materials.h"

namespace lf {
namespace {

void Lay(Material& material, PropertyId map, const TexturePtr& texture, PropertyId tiling, float repeats) {
  material.SetTexture(map, texture);
  material.SetFloat(tiling, repeats);
}

}  // namespace

void LevelMaterials::OnCreate() {
  // A material is dereferenced only when its texture is set, so a skipped texture also leaves the
  // tiling as it was.
  if (wallInside) Lay(*wallMaterial, kWallInsideMap, wallInside, kWallInsideTiling, wallInsideTiling);
  if (wallOutside) Lay(*wallMaterial, kWallOutsideMap, wallOutside, kWallOutsideTiling, wallOutsideTiling);
  if (wallTop) Lay(*wallMaterial, kWallTopMap, wallTop, kWallTopTiling, wallTopTiling);
  if (floor) Lay(*floorMat, kFloorMap, floor, kFloorTiling, floorTiling);
  if (innerDetail) wallDetIn->SetTexture(kBaseMap, innerDetail);
  if (outerDetail) wallDetOut->SetTexture(kBaseMap, outerDetail);
}

void MaterialHelper::ChangeWallTextures() {
  for (const MaterialPtr& material : materials) {
    // Tilings start at 0 and are written unchecked.
    Lay(*material, kWallInsideMap, innerTexture, kWallInsideTiling, iTil);
    Lay(*material, kWallOutsideMap, outerTexture, kWallOutsideTiling, oTil);
    Lay(*material, kWallTopMap, topTexture, kWallTopTiling, tTil);
  }
}

}  // namespace lf
