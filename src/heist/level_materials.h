#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace lf {

/// A map's textures, which it writes into the building's materials as it is created: before the
/// walls start and copy theirs. A texture left empty changes nothing.
class LevelMaterials : public Component {
 public:
  TexturePtr wallInside;
  float wallInsideTiling = 0.5f;
  TexturePtr wallOutside;
  float wallOutsideTiling = 0.5f;
  TexturePtr wallTop;
  float wallTopTiling = 0.5f;
  TexturePtr innerDetail;
  TexturePtr outerDetail;
  TexturePtr floor;
  float floorTiling = 0.3f;

  MaterialPtr wallMaterial;
  MaterialPtr floorMat;
  MaterialPtr wallDetIn;
  MaterialPtr wallDetOut;

 private:
  void OnCreate() override;
};

/// A designer's aid: writes one set of textures, empty ones too, into a list of wall materials.
class MaterialHelper : public Component {
 public:
  TexturePtr outerTexture;
  TexturePtr innerTexture;
  TexturePtr topTexture;
  float oTil = 0;
  float iTil = 0;
  float tTil = 0;
  std::vector<MaterialPtr> materials;

  void ChangeWallTextures();
};

}  // namespace lf
