#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace lf {

/// A picture in memory: 8-bit RGBA with straight alpha, in rows from the top. The painting calls
/// take pixels from the top left corner, smooth their edges, and blend over what is there.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = kClear);
  /// Takes `bytes` as they are, which must be four for each pixel.
  Bitmap(int width, int height, std::vector<uint8_t> bytes);

  int Width() const { return width; }
  int Height() const { return height; }
  Vec2 Size() const { return {width, height}; }
  std::span<uint8_t> Bytes() { return bytes; }
  std::span<const uint8_t> Bytes() const { return bytes; }

  /// Clear outside the picture.
  Color At(int x, int y) const;
  /// Both do nothing outside the picture.
  void Set(int x, int y, Color color);
  void Blend(int x, int y, Color color);

  void Rect(Vec2 corner, Vec2 size, Color color, float cornerRadius = 0);
  void Disc(Vec2 centre, float radius, Color color);
  void Ellipse(Vec2 centre, Vec2 radii, Color color);
  void Ring(Vec2 centre, float radius, float thickness, Color color);
  /// With round ends.
  void Line(Vec2 from, Vec2 to, float thickness, Color color);
  void Polygon(const std::vector<Vec2>& points, Color color);
  /// A rectangle that turns from one colour at its top to another at its bottom.
  void Gradient(Vec2 corner, Vec2 size, Color top, Color bottom);
  /// A disc that fades out toward its edge.
  void Glow(Vec2 centre, float radius, Color color);
  /// Blends `paint(point)` over every pixel; `point` runs from 0 to 1 across and down the picture.
  void Shade(const std::function<Color(Vec2 point)>& paint);

  /// Half as wide and half as high, each pixel the mean of four.
  Bitmap Halved() const;
  /// Throws `std::runtime_error` if the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

 private:
  template <class SignedDistance>
  void Fill(Vec2 low, Vec2 high, Color color, const SignedDistance& distance);

  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;
};

}  // namespace lf
