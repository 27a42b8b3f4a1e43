/*
 * Clips convex polygons to a rectangle, splits them into triangles and gathers these into batches.
 * Only the last batch can grow, so the order of the `Add` calls decides both what is drawn first
 * and how many batches there are.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>

namespace lf {
namespace {

using Vertex = DrawList::Vertex;

// `box` and `edge` are not blended but stay those of `from`, so a polygon's corners should agree
// on them.
Vertex Between(Vertex from, const Vertex& to, float t) {
  from.position = Lerp(from.position, to.position, t);
  from.local = Lerp(from.local, to.local, t);
  from.uv = Lerp(from.uv, to.uv, t);
  from.color = Lerp(from.color, to.color, t);
  return from;
}

}  // namespace

DrawList::Polygon DrawList::Polygon::Cut(Vec2 point, Vec2 normal) const {
  Polygon kept;
  for (size_t i = 0; i < count; ++i) {
    const Vertex& from = corners[i];
    const Vertex& to = corners[(i + 1) % count];
    const float fromDepth = glm::dot(from.position - point, normal);
    const float toDepth = glm::dot(to.position - point, normal);
    if (fromDepth >= 0) kept.Add(from);
    // Depths of 3 and -1 cross at 3 / 4 of the way. The divisor cannot be zero, since the two lie
    // on different sides.
    if ((fromDepth >= 0) != (toDepth >= 0)) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

void DrawList::Clear() {
  vertices.clear();
  batches.clear();
}

void DrawList::Add(Shader shader, const Texture* texture, Polygon polygon, const Rect& clip) {
  const auto inside = [&](const Vertex& vertex) { return clip.Contains(vertex.position); };
  if (!std::all_of(polygon.corners.begin(), polygon.corners.begin() + polygon.count, inside)) {
    polygon =
        polygon.Cut(clip.min, {1, 0}).Cut(clip.min, {0, 1}).Cut(clip.max, {-1, 0}).Cut(clip.max, {0, -1});
  }
  if (polygon.count < 3) return;

  if (batches.empty() || batches.back().shader != shader || batches.back().texture != texture) {
    batches.push_back({shader, texture, static_cast<int>(vertices.size()), 0});
  }
  // A fan around corner 0: four corners give 0 1 2 and 0 2 3, six vertices.
  for (size_t i = 2; i < polygon.count; ++i) {
    vertices.insert(vertices.end(), {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]});
    batches.back().count += 3;
  }
}

}  // namespace lf
