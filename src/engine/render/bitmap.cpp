/*
 * Paints smooth-edged shapes into a byte array of straight-alpha pixels. Most shapes hand `Fill` a
 * bounding box and a signed distance in pixels; `Fill` turns the distance into coverage and passes
 * each pixel to `Blend`, which mixes it with what is there and stores it through `Set`. `Gradient`
 * and `Shade` go to `Blend` directly. Bounds are checked in `At` and `Set`, so shapes may hang
 * over the edge of the picture.
 */
#include "engine/render/bitmap.h"

#include <fmt/core.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lf {
namespace {

constexpr size_t kChannels = 4;

// Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128, and 1 becomes 255.5, cut to 255.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float lengthSquared = glm::dot(along, along);
  // Clamping keeps the nearest point between the ends. A segment of no length would divide zero by
  // zero, so it counts as the point `from`.
  const float t = lengthSquared > 0 ? Clamp01(glm::dot(point - from, along) / lengthSquared) : 0;
  return glm::length(point - from - along * t);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), bytes(static_cast<size_t>(width * height) * kChannels) {
  if (fill == kClear) return;
  const uint8_t pixel[] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (size_t i = 0; i < bytes.size(); i += kChannels) std::copy_n(pixel, kChannels, &bytes[i]);
}

Bitmap::Bitmap(int width, int height, std::vector<uint8_t> bytes)
    : width(width), height(height), bytes(std::move(bytes)) {
  // `this->` matters, as the plain name is the parameter, which has just been moved from.
  if (this->bytes.size() != static_cast<size_t>(width * height) * kChannels) {
    throw std::invalid_argument("a bitmap takes four bytes for each pixel");
  }
}

Color Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return kClear;
  const uint8_t* pixel = &bytes[static_cast<size_t>(y * width + x) * kChannels];
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::Set(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* pixel = &bytes[static_cast<size_t>(y * width + x) * kChannels];
  pixel[0] = ToByte(color.r);
  pixel[1] = ToByte(color.g);
  pixel[2] = ToByte(color.b);
  pixel[3] = ToByte(color.a);
}

void Bitmap::Blend(int x, int y, Color color) {
  if (color.a <= 0) return;
  if (color.a >= 1) return Set(x, y, color);
  const Color under = At(x, y);
  // Straight alpha needs the colour weight divided by the resulting alpha. Half-opaque over
  // half-opaque gives alpha 0.75 and a weight of 2/3 for the new colour. The early return for zero
  // alpha keeps the divisor above zero.
  const float alpha = color.a + under.a * (1 - color.a);
  Set(x, y, Lerp(under, color, color.a / alpha).WithAlpha(alpha));
}

// `distance` is negative inside the shape; the pixel across its edge is partly covered.
template <class SignedDistance>
void Bitmap::Fill(Vec2 low, Vec2 high, Color color, const SignedDistance& distance) {
  // The extra pixel on each side leaves room for the soft edge, and the clamp to the picture
  // spares visiting pixels that `Set` would drop.
  const glm::ivec2 first = glm::max(glm::floor(low - 1.0f), Vec2(0));
  const glm::ivec2 end = glm::min(glm::ceil(high + 1.0f), Size());
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      // Measured at the pixel's centre: a distance of -0.5 or less covers it fully, 0 half, and
      // 0.5 or more not at all.
      Blend(x, y, color.WithAlpha(color.a * Clamp01(0.5f - distance(Vec2(x, y) + 0.5f))));
    }
  }
}

void Bitmap::Rect(Vec2 corner, Vec2 size, Color color, float cornerRadius) {
  const Vec2 centre = corner + size * 0.5f;
  // The box is shrunk by the corner radius and its distance field grown back by it, which rounds
  // the corners. For a 10 by 10 box with radius 2, `inner` is 3; a point 5 to the right of the
  // centre is 2 beyond, and 2 - 2 puts it on the edge.
  const Vec2 inner = size * 0.5f - cornerRadius;
  Fill(corner, corner + size, color, [&](Vec2 point) {
    const Vec2 beyond = glm::abs(point - centre) - inner;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
  });
}

void Bitmap::Disc(Vec2 centre, float radius, Color color) { Ellipse(centre, Vec2(radius), color); }

void Bitmap::Ellipse(Vec2 centre, Vec2 radii, Color color) {
  if (radii.x <= 0 || radii.y <= 0) return;
  Fill(centre - radii, centre + radii, color, [&](Vec2 point) {
    const Vec2 scaled = (point - centre) / radii;
    const float reach = glm::length(scaled);
    // An estimate of the distance that is close near the edge and exact for a circle, where it
    // reduces to distance from the centre minus radius. At the centre it would be 0 / 0, hence the
    // separate value.
    return reach > 0 ? (reach - 1) * reach / glm::length(scaled / radii) : -std::min(radii.x, radii.y);
  });
}

void Bitmap::Ring(Vec2 centre, float radius, float thickness, Color color) {
  const float outer = radius + thickness / 2;
  Fill(centre - outer, centre + outer, color,
       [&](Vec2 point) { return std::abs(glm::length(point - centre) - radius) - thickness / 2; });
}

void Bitmap::Line(Vec2 from, Vec2 to, float thickness, Color color) {
  const float radius = thickness / 2;
  Fill(glm::min(from, to) - radius, glm::max(from, to) + radius, color,
       [&](Vec2 point) { return DistanceToSegment(point, from, to) - radius; });
}

void Bitmap::Polygon(const std::vector<Vec2>& points, Color color) {
  if (points.size() < 3) return;
  Vec2 low = points[0];
  Vec2 high = points[0];
  for (const Vec2& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  Fill(low, high, color, [&](Vec2 point) {
    float nearest = kInfinity;
    bool inside = false;
    // Starting from the last point closes the outline.
    Vec2 from = points.back();
    for (const Vec2& to : points) {
      nearest = std::min(nearest, DistanceToSegment(point, from, to));
      // Counts crossings to one side of the point; an odd number means inside, so doubly enclosed
      // areas stay empty. A vertex level with the point counts for one side alone, and level edges
      // do not span, which keeps the division below from a zero height.
      const bool spans = (from.y > point.y) != (to.y > point.y);
      if (spans && point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
      from = to;
    }
    return inside ? -nearest : nearest;
  });
}

void Bitmap::Gradient(Vec2 corner, Vec2 size, Color top, Color bottom) {
  // Whole-pixel bounds give this rectangle hard edges, unlike `Rect`. The colour is taken at the
  // middle of each row: over 4 rows the mix runs from 0.125 to 0.875.
  const glm::ivec2 first = glm::round(corner);
  const glm::ivec2 end = glm::round(corner + size);
  for (int y = first.y; y < end.y; ++y) {
    const Color color = Lerp(top, bottom, Clamp01((static_cast<float>(y) + 0.5f - corner.y) / size.y));
    for (int x = first.x; x < end.x; ++x) Blend(x, y, color);
  }
}

void Bitmap::Glow(Vec2 centre, float radius, Color color) {
  Fill(centre - radius, centre + radius, color, [&](Vec2 point) {
    const float nearness = Clamp01(1 - glm::length(point - centre) / radius);
    // `Fill` computes 0.5 minus the distance, so this form makes the coverage equal the smoothstep
    // itself: 1 at the centre, 0.5 halfway out, 0 at the rim.
    return 0.5f - glm::smoothstep(0.0f, 1.0f, nearness);
  });
}

void Bitmap::Shade(const std::function<Color(Vec2)>& paint) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) Blend(x, y, paint((Vec2(x, y) + 0.5f) / Size()));
  }
}

Bitmap Bitmap::Halved() const {
  // Integer division drops the last column or row of an odd size: 5 wide becomes 2.
  Bitmap half(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      // Weighted by alpha, so that clear pixels do not darken an edge.
      Color sum = kClear;
      for (int corner = 0; corner < 4; ++corner) {
        const Color pixel = At(x * 2 + corner % 2, y * 2 + corner / 2);
        sum = sum + pixel.Shaded(pixel.a);
      }
      // Dividing by the summed alpha undoes the weighting, while alpha is averaged over all four.
      // One opaque red pixel among three clear ones gives pure red at alpha 0.25.
      if (sum.a > 0) half.Set(x, y, sum.Shaded(1 / sum.a).WithAlpha(sum.a / 4));
    }
  }
  return half;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  // A stride of 0 tells stb that the rows are tightly packed.
  if (!stbi_write_png(file.c_str(), width, height, kChannels, bytes.data(), 0)) {
    throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
  }
}

}  // namespace lf
