#pragma once

#include "engine/render/drawing/scenery.h"
#include "engine/render/lighting.h"

namespace lf::drawing {

/// The light on the ground, seen from above: its colour, and in alpha how deep the shadow is.
struct GroundMap {
  /// What a full channel stands for, so that a lamp can outshine plain white.
  static constexpr float kBrightest = 1.5f;

  /// Columns run along x and rows along z.
  Bitmap pixels;
  Vec2 corner;
  Vec2 size;
};

GroundMap PaintGroundMap(const Scenery& scenery, const Lighting& lighting,
                         const std::vector<GroundLight*>& lights);

}  // namespace lf::drawing
