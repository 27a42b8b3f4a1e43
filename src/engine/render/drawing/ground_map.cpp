#include "engine/render/drawing/ground_map.h"

#include <algorithm>
#include <cmath>

namespace lf::drawing {
namespace {

constexpr float kPixelsPerUnit = 7;
constexpr float kLongestSide = 768;
/// Plain ambient light all round, which is what lies beyond the edge too.
constexpr float kMargin = 5;
/// Rugs and kerbs cast nothing, and what is overhead darkens no corner.
constexpr float kLowestCaster = 0.14f;
constexpr float kHighestOccluder = 2.2f;
constexpr int kCastShare = 185;
constexpr int kContactShare = 150;
/// A room's light fades out across this distance, inside its walls.
constexpr float kRoomEdge = 0.5f;

/// One byte a pixel: how much of it is covered.
class Mask {
 public:
  explicit Mask(glm::ivec2 size) : size(size), cover(static_cast<size_t>(size.x * size.y)) {}

  int operator[](size_t index) const { return cover[index]; }

  void Fill(Vec2 a, Vec2 b, Vec2 c) {
    if (a.y > b.y) std::swap(a, b);
    if (b.y > c.y) std::swap(b, c);
    if (a.y > b.y) std::swap(a, b);
    const auto at = [](Vec2 from, Vec2 to, float y) {
      return Lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
    };
    for (int row = FirstAfter(a.y, size.y), end = FirstAfter(c.y, size.y); row < end; ++row) {
      const float y = static_cast<float>(row) + 0.5f;
      const int one = FirstAfter(at(a, c, y), size.x);
      const int other = FirstAfter(y < b.y ? at(a, b, y) : at(b, c, y), size.x);
      std::fill_n(cover.begin() + row * size.x + std::min(one, other), std::abs(one - other), 255);
    }
  }

  /// Averages each pixel with those `reach` away from it, along both axes.
  void Blur(size_t reach) {
    std::vector<uint8_t> blurred(cover.size());
    for (const size_t step : {reach, reach * static_cast<size_t>(size.x)}) {
      const uint8_t* __restrict from = cover.data();
      uint8_t* __restrict to = blurred.data();
      for (size_t i = step, count = cover.size(); i + step < count; ++i) {
        to[i] = static_cast<uint8_t>((from[i - step] + 2 * from[i] + from[i + step]) / 4);
      }
      cover.swap(blurred);
    }
  }

 private:
  /// The first pixel whose centre lies at or after `edge`.
  static int FirstAfter(float edge, int count) {
    return static_cast<int>(std::clamp(std::ceil(edge - 0.5f), 0.0f, static_cast<float>(count)));
  }

  glm::ivec2 size;
  std::vector<uint8_t> cover;
};

Vec2 OnMap(Vec3 point) { return {point.x, point.z}; }

template <class Visit>
void ForEachCaster(const Scenery& scenery, const Visit& visit) {
  const std::vector<WorldVertex>& vertices = scenery.Drawn().vertices;
  for (const Scenery::Group& group : scenery.Groups()) {
    if (group.ground) continue;
    for (const Scenery::Triangle& triangle : group.triangles) {
      const Vec3 a = vertices[triangle.corners[0]].position;
      const Vec3 b = vertices[triangle.corners[1]].position;
      const Vec3 c = vertices[triangle.corners[2]].position;
      if (triangle.castsShadow && std::max({a.y, b.y, c.y}) > kLowestCaster) visit(triangle, a, b, c);
    }
  }
}

void PaintLight(GroundMap& map, const GroundLight& light) {
  const Vec2 scale = map.pixels.Size() / map.size;
  const Vec2 centre = OnMap(light.object().Position());
  const glm::ivec2 first = (centre - light.reach - kRoomEdge - map.corner) * scale;
  const glm::ivec2 last = (centre + light.reach + kRoomEdge - map.corner) * scale;
  const Color color = light.color.Shaded(1 / GroundMap::kBrightest);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Vec2 away = glm::abs(map.corner + (Vec2(x, y) + 0.5f) / scale - centre);
      if (light.shape == GroundLight::Shape::Room) {
        const Vec2 within = (light.reach - away) / kRoomEdge + 0.5f;
        map.pixels.Blend(x, y, color.WithAlpha(std::min(within.x, within.y)));
      } else if (const float nearness = 1 - glm::length(away / light.reach); nearness > 0) {
        map.pixels.Set(x, y, map.pixels.At(x, y) + color * glm::smoothstep(0.0f, 0.85f, nearness));
      }
    }
  }
}

void PaintShadows(GroundMap& map, const Scenery& scenery, Vec3 keyDirection) {
  const Vec2 scale = map.pixels.Size() / map.size;
  const auto under = [&](Vec3 point) { return (OnMap(point) - map.corner) * scale; };
  const Vec3 slant = keyDirection / std::max(-keyDirection.y, 0.1f);
  const auto shadowOf = [&](Vec3 point) { return under(point + slant * std::max(point.y, 0.0f)); };

  Mask cast(map.pixels.Size());
  Mask contact(map.pixels.Size());
  ForEachCaster(scenery, [&](const Scenery::Triangle& triangle, Vec3 a, Vec3 b, Vec3 c) {
    if (glm::dot(Vec3(triangle.plane), keyDirection) < 0) cast.Fill(shadowOf(a), shadowOf(b), shadowOf(c));
    if (triangle.plane.y > 0.05f && triangle.centre.y < kHighestOccluder) {
      contact.Fill(under(a), under(b), under(c));
    }
  });
  for (const size_t reach : {1, 1}) cast.Blur(reach);
  for (const size_t reach : {1, 2, 3}) contact.Blur(reach);

  const std::span<uint8_t> bytes = map.pixels.Bytes();
  for (size_t i = 0; i < bytes.size() / 4; ++i) {
    bytes[i * 4 + 3] =
        static_cast<uint8_t>(std::min((cast[i] * kCastShare + contact[i] * kContactShare) / 256, 255));
  }
}

}  // namespace

GroundMap PaintGroundMap(const Scenery& scenery, const Lighting& lighting,
                         const std::vector<GroundLight*>& lights) {
  Bounds bounds;
  bounds.Take(Vec3(0));
  ForEachCaster(scenery,
                [&](const Scenery::Triangle& triangle, Vec3, Vec3, Vec3) { bounds.Take(triangle.centre); });
  for (const GroundLight* light : lights) {
    const Vec3 reach(light->reach.x, 0, light->reach.y);
    bounds.Take(light->object().Position() - reach);
    bounds.Take(light->object().Position() + reach);
  }

  GroundMap map{.corner = OnMap(bounds.low) - kMargin, .size = OnMap(bounds.Size()) + 2 * kMargin};
  const glm::ivec2 pixels = glm::min(map.size * kPixelsPerUnit, kLongestSide);
  map.pixels = Bitmap(pixels.x, pixels.y, lighting.ambient.Shaded(1 / GroundMap::kBrightest).WithAlpha(1));
  for (const auto shape : {GroundLight::Shape::Room, GroundLight::Shape::Pool}) {
    for (const GroundLight* light : lights) {
      if (light->shape == shape) PaintLight(map, *light);
    }
  }
  PaintShadows(map, scenery, lighting.keyDirection);
  return map;
}

}  // namespace lf::drawing
