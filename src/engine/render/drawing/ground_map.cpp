/*
 * Paints the light on the ground as seen from above, and keys, packs and unpacks the result for
 * the store. `PaintGroundMap` sizes the map around casters and lights, fills it with ambient
 * light, lays on rooms and then pools, and last writes the shadow depth into alpha from two masks.
 * `GroundMapKey` walks the same casters, so whatever newly affects the painting has to enter the
 * key or raise `kPainting`, or an outdated map would be found.
 */
#include "engine/render/drawing/ground_map.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/bake_store.h"

namespace lf::drawing {
namespace {

constexpr float kPixelsPerUnit = 7;
constexpr float kLongestSide = 768;
/// Plain ambient light all round, which is what lies beyond the edge too.
constexpr float kMargin = 5;
/// Rugs and kerbs cast nothing, and what is overhead darkens no corner.
constexpr float kLowestCaster = 0.14f;
constexpr float kHighestOccluder = 2.2f;
// Shares of 256: full cast cover alone gives a depth of 184 and full contact cover alone 149,
// while both together pass 255 and are capped.
constexpr int kCastShare = 185;
constexpr int kContactShare = 150;
/// A room's light fades out across this distance, inside its walls.
constexpr float kRoomEdge = 0.5f;
/// Counts up whenever the painting changes otherwise than through the settings above, so that no map
/// painted the old way is taken from the disk.
constexpr int kPainting = 1;

/// One byte a pixel: how much of it is covered.
class Mask {
 public:
  explicit Mask(glm::ivec2 size) : size(size), cover(static_cast<size_t>(size.x * size.y)) {}

  int operator[](size_t index) const { return cover[index]; }

  // Sorts the corners by y, then fills each row between the long edge from a to c and whichever
  // short edge the row crosses. Cover is set rather than added, so overlapping triangles darken no
  // more than one. A triangle without height gets no rows, so its division by zero is not reached.
  void Fill(Vec2 a, Vec2 b, Vec2 c) {
    if (a.y > b.y) std::swap(a, b);
    if (b.y > c.y) std::swap(b, c);
    if (a.y > b.y) std::swap(a, b);
    const auto at = [](Vec2 from, Vec2 to, float y) {
      return Lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
    };
    // A row counts if its centre lies from a.y up to but not at c.y: from 1.2 to 3.5 that is rows
    // 1 and 2. Triangles that share an edge therefore do not both claim a row there.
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
    // A step of whole rows makes the same loop the vertical pass, which reads what the horizontal
    // one wrote. Along one axis a lone 255 becomes 127 with 63 on either side.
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

// Sizing, shadows and key all go through this one filter, so a triangle that can darken the map is
// also one that the key takes in.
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
  // The map reaches `kMargin` beyond every light, which is more than `kRoomEdge`, so this box
  // needs no clamping to the pixels. A smaller margin would break that.
  const glm::ivec2 first = (centre - light.reach - kRoomEdge - map.corner) * scale;
  const glm::ivec2 last = (centre + light.reach + kRoomEdge - map.corner) * scale;
  const Color color = light.color.Shaded(1 / GroundMap::kBrightest);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Vec2 away = glm::abs(map.corner + (Vec2(x, y) + 0.5f) / scale - centre);
      if (light.shape == GroundLight::Shape::Room) {
        // The alpha is 0.5 at exactly `reach`, 1 at 0.25 units inside it and 0 at 0.25 outside;
        // the axis nearer its edge decides.
        const Vec2 within = (light.reach - away) / kRoomEdge + 0.5f;
        map.pixels.Blend(x, y, color.WithAlpha(std::min(within.x, within.y)));
      } else if (const float nearness = 1 - glm::length(away / light.reach); nearness > 0) {
        // A pool adds to the light already there, over an ellipse, and is at full strength within
        // 15 percent of its reach.
        map.pixels.Set(x, y, map.pixels.At(x, y) + color * glm::smoothstep(0.0f, 0.85f, nearness));
      }
    }
  }
}

void PaintShadows(GroundMap& map, const Scenery& scenery, Vec3 keyDirection) {
  const Vec2 scale = map.pixels.Size() / map.size;
  const auto under = [&](Vec3 point) { return (OnMap(point) - map.corner) * scale; };
  // Scaled to fall one unit, so that multiplying by a point's height lands it on the ground: with
  // a direction of (0.6, -0.8, 0), a point 2 units up is moved 1.5 along x. The floor of 0.1 keeps
  // a nearly level light from throwing endless shadows.
  const Vec3 slant = keyDirection / std::max(-keyDirection.y, 0.1f);
  const auto shadowOf = [&](Vec3 point) { return under(point + slant * std::max(point.y, 0.0f)); };

  Mask cast(map.pixels.Size());
  Mask contact(map.pixels.Size());
  ForEachCaster(scenery, [&](const Scenery::Triangle& triangle, Vec3 a, Vec3 b, Vec3 c) {
    // The faces turned to the light throw the same outline as the whole of a closed shape, so the
    // others are left out.
    if (glm::dot(Vec3(triangle.plane), keyDirection) < 0) cast.Fill(shadowOf(a), shadowOf(b), shadowOf(c));
    if (triangle.plane.y > 0.05f && triangle.centre.y < kHighestOccluder) {
      contact.Fill(under(a), under(b), under(c));
    }
  });
  for (const size_t reach : {1, 1}) cast.Blur(reach);
  // Contact shade spreads wider: its reaches add up to 6 pixels each way, against 2 for the cast
  // shadow.
  for (const size_t reach : {1, 2, 3}) contact.Blur(reach);

  const std::span<uint8_t> bytes = map.pixels.Bytes();
  for (size_t i = 0; i < bytes.size() / 4; ++i) {
    // Replaces whatever alpha the lights left and keeps their colours, so this has to follow them.
    bytes[i * 4 + 3] =
        static_cast<uint8_t>(std::min((cast[i] * kCastShare + contact[i] * kContactShare) / 256, 255));
  }
}

/// How a packed map ends: after its pixels, so that they are taken without a copy.
struct PackedTrailer {
  std::array<float, 4> cornerAndSize;
  int32_t width;
  int32_t height;
};

}  // namespace

uint64_t GroundMapKey(const Scenery& scenery, const Lighting& lighting,
                      const std::vector<GroundLight*>& lights) {
  BakeKey key;
  for (const float setting : {kPixelsPerUnit, kLongestSide, kMargin, kLowestCaster, kHighestOccluder,
                              kRoomEdge, GroundMap::kBrightest}) {
    key.Add(setting);
  }
  for (const int setting : {kCastShare, kContactShare, kPainting}) key.Add(setting);
  key.Add(lighting.keyDirection);
  key.Add(lighting.ambient);
  // The count marks where the lights end and the casters begin in the key.
  key.Add(lights.size());
  for (const GroundLight* light : lights) {
    key.Add(light->object().Position());
    key.Add(light->reach);
    key.Add(light->color);
    key.Add(light->shape);
  }
  // The casters are many, so they are taken two numbers a step.
  const auto pair = [&](float one, float other) {
    // The first number fills the low half of the word and the second the high half. Bits are
    // compared, not values, so 0 and -0 give different keys.
    key.AddWord(std::bit_cast<uint32_t>(one) | uint64_t{std::bit_cast<uint32_t>(other)} << 32);
  };
  ForEachCaster(scenery, [&](const Scenery::Triangle& triangle, Vec3 a, Vec3 b, Vec3 c) {
    pair(a.x, a.y);
    pair(a.z, b.x);
    pair(b.y, b.z);
    pair(c.x, c.y);
    pair(c.z, triangle.plane.x);
    pair(triangle.plane.y, triangle.plane.z);
  });
  return key.Value();
}

std::vector<unsigned char> Packed(const GroundMap& map) {
  const PackedTrailer trailer{
      {map.corner.x, map.corner.y, map.size.x, map.size.y}, map.pixels.Width(), map.pixels.Height()};
  const std::span<const uint8_t> pixels = map.pixels.Bytes();
  std::vector<unsigned char> bytes(pixels.size() + sizeof(trailer));
  std::ranges::copy(pixels, bytes.begin());
  // Copied as raw memory, so changing the trailer's fields or their order changes the stored
  // format, and `kPainting` has to rise with it.
  std::memcpy(bytes.data() + pixels.size(), &trailer, sizeof(trailer));
  return bytes;
}

std::optional<GroundMap> Unpacked(std::vector<unsigned char> bytes) {
  PackedTrailer trailer{};
  // Has to come first, since the offset of the trailer would wrap below zero for fewer bytes.
  if (bytes.size() < sizeof(trailer)) return {};
  std::memcpy(&trailer, bytes.data() + bytes.size() - sizeof(trailer), sizeof(trailer));
  // Both sides are bounded before they are multiplied, and the length must then match exactly: a
  // map of 2 by 3 pixels takes 24 bytes and its trailer 24 more.
  if (trailer.width <= 0 || trailer.height <= 0 || trailer.width > kLongestSide ||
      trailer.height > kLongestSide ||
      bytes.size() !=
          sizeof(trailer) + static_cast<size_t>(trailer.width) * static_cast<size_t>(trailer.height) * 4) {
    return {};
  }
  bytes.resize(bytes.size() - sizeof(trailer));
  const auto& [x, y, width, height] = trailer.cornerAndSize;
  return GroundMap{.pixels = Bitmap(trailer.width, trailer.height, std::move(bytes)),
                   .corner = {x, y},
                   .size = {width, height}};
}

GroundMap PaintGroundMap(const Scenery& scenery, const Lighting& lighting,
                         const std::vector<GroundLight*>& lights) {
  Bounds bounds;
  // Gives the bounds a point even with no casters or lights; the map is then 10 by 10 units and 70
  // by 70 pixels.
  bounds.Take(Vec3(0));
  // Only centres are taken, so corners and shadows may fall outside the map, where `Fill` clips
  // them.
  ForEachCaster(scenery,
                [&](const Scenery::Triangle& triangle, Vec3, Vec3, Vec3) { bounds.Take(triangle.centre); });
  for (const GroundLight* light : lights) {
    const Vec3 reach(light->reach.x, 0, light->reach.y);
    bounds.Take(light->object().Position() - reach);
    bounds.Take(light->object().Position() + reach);
  }

  GroundMap map{.corner = OnMap(bounds.low) - kMargin, .size = OnMap(bounds.Size()) + 2 * kMargin};
  // Each axis is capped by itself: 200 by 50 units become 768 by 350 pixels, which is why the
  // painters keep a scale for each axis.
  const glm::ivec2 pixels = glm::min(map.size * kPixelsPerUnit, kLongestSide);
  map.pixels = Bitmap(pixels.x, pixels.y, lighting.ambient.Shaded(1 / GroundMap::kBrightest).WithAlpha(1));
  // Rooms are blended over what is there and pools are added, so a room painted later would cover
  // the pools inside it.
  for (const auto shape : {GroundLight::Shape::Room, GroundLight::Shape::Pool}) {
    for (const GroundLight* light : lights) {
      if (light->shape == shape) PaintLight(map, *light);
    }
  }
  PaintShadows(map, scenery, lighting.keyDirection);
  return map;
}

}  // namespace lf::drawing
