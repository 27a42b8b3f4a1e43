#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/graphics.h"

namespace lf {

/// An unlit ribbon through its points, turned toward the camera.
class LineRenderer : public Listed<LineRenderer> {
 public:
  enum class Style {
    Solid,
    /// A white-hot core in a halo that adds light: lasers and tracers.
    Beam,
    /// Round dots that march toward the last point.
    Dots,
  };

  std::vector<Vec3> points;
  /// Otherwise the points are in the object's own space.
  bool worldSpace = true;
  float width = 0.2f;
  Color color = kWhite;
  Style style = Style::Solid;
};

}  // namespace lf
