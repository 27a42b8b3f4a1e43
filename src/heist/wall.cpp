/*
 * Assigns the shared material first, then writes the four side flags into the renderer's own
 * material.
 */
#include "heist/wall.h"

#include "engine/render/mesh_renderer.h"

namespace lf {

void Wall::OnStart() {
  auto& renderer = object().Get<MeshRenderer>();
  renderer.SetMaterial(material);
  Material& own = *renderer.OwnMaterial();
  own.SetInt(kWallRight, right);
  own.SetInt(kWallLeft, left);
  own.SetInt(kWallForward, forward);
  own.SetInt(kWallBack, back);
}

}  // namespace lf
