#pragma once

#include "engine/math/color.h"
#include "engine/render/graphics.h"

namespace lf {

/// A scene's light; of several, the last to wake holds. A scene without one gets these defaults.
class Lighting : public Listed<Lighting> {
 public:
  /// The way the key light travels. Shadows fall along it.
  Vec3 keyDirection{0.62f, -1, 0.48f};
  Color key{0.50f, 0.44f, 0.33f};
  /// The fill, on what faces up and on what faces down.
  Color sky{0.60f, 0.63f, 0.72f};
  Color bounce{0.58f, 0.54f, 0.64f};
  Color rim{0.20f, 0.24f, 0.34f};
  /// Multiplies all of the above wherever no `GroundLight` reaches.
  Color ambient = kWhite;
  /// Multiplies the ground in full shadow.
  Color shadow{0.44f, 0.45f, 0.66f};

  /// Washes the whole world in `washColor`, from 0 to 1. Unlike the rest it is free to animate.
  float wash = 0;
  Color washColor{1, 0.13f, 0.17f};
};

/// Light that lies on the ground around its object, and on all that stands there. It is painted
/// once, with the shadows, so it should neither move nor blink.
class GroundLight : public Listed<GroundLight> {
 public:
  enum class Shape {
    /// A lamp's round pool, added to what is there.
    Pool,
    /// A lit room: an even rectangle that takes the place of the ambient light.
    Room,
  };

  Shape shape;
  /// Half its extent along world x and z.
  Vec2 reach;
  Color color;

  GroundLight(Shape shape, Vec2 reach, Color color) : shape(shape), reach(reach), color(color) {}
};

}  // namespace lf
