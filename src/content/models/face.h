#pragma once

#include "engine/render/mesh_builder.h"

namespace lf {

/// Draws features on a round head that is centred on the builder's origin and faces +z. A place is
/// (degrees to the right, degrees up) from the middle of the face.
struct FacePainter {
  MeshBuilder& b;
  Vec3 radii;

  /// Builds `pieces` on the skin, with y pointing out of it and z down the face.
  void On(Vec2 place, const MeshBuilder::Pieces& pieces) const;
  /// A flat oval. Patches that overlap need rising layers.
  void Patch(Vec2 place, Vec2 halfSize, Color color, int layer = 0, float tilt = 0) const;
  /// A flat bar.
  void Stroke(Vec2 place, Vec2 size, Color color, int layer = 0, float tilt = 0) const;
  /// A pair with pupils, and with whites unless `whites` is clear.
  void Eyes(Vec2 place, float size, Color whites, int layer = 1) const;
  void Smile(float pitch, float width, Color color) const;
};

}  // namespace lf
