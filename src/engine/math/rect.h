/*
 * A rectangle kept as two corners, which nothing puts in order, so callers test Empty.
 */
#pragma once

#include "engine/math/math.h"

namespace lf {

/// An upright rectangle in a plane.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  /// 0 when empty.
  float Area() const { return Empty() ? 0 : Size().x * Size().y; }
  // Written as a negation so that NaN corners count as empty.
  bool Empty() const { return !(max.x > min.x && max.y > min.y); }
  bool Contains(Vec2 point) const {
    // Edges belong to it, so neighbours share their border points.
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
  // Rectangles that lie apart give min above max, which is Empty.
  Rect Overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

}  // namespace lf
