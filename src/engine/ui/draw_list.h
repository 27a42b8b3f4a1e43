#pragma once

#include <array>
#include <vector>

#include "engine/math/rect.h"

namespace lf {

class Texture;

/// The triangles of one frame's interface, in as few batches as their order allows.
///
/// A pixel's cover is `edge.x` times its distance inside the rounded box, plus `edge.y` times the
/// glyph sheet's value, plus `edge.z`. So shapes and letters share one shader and one draw call.
class DrawList {
 public:
  /// `Flat` skips all of that, for the inside of a large shape.
  enum class Shader { Flat, Shape, Picture };

  struct Vertex {
    Vec2 position;
    /// From the centre of the box.
    Vec2 local;
    Vec2 uv;
    Vec4 color;
    /// Half the box's size less its radius, that radius, and the thickness of a ring.
    Vec4 box;
    Vec3 edge;
  };

  /// Convex. It has room for a rectangle and six cuts.
  struct Polygon {
    std::array<Vertex, 10> corners;
    size_t count = 0;

    void Add(const Vertex& corner) {
      if (count < corners.size()) corners[count++] = corner;
    }
    /// The part on the side of `point` that `normal` points to.
    Polygon Cut(Vec2 point, Vec2 normal) const;
  };

  struct Batch {
    Shader shader;
    const Texture* texture;
    int first;
    int count;
  };

  std::vector<Vertex> vertices;
  std::vector<Batch> batches;

  void Clear();
  /// Adds what lies within `clip` of the polygon.
  void Add(Shader shader, const Texture* texture, Polygon polygon, const Rect& clip);
};

}  // namespace lf
