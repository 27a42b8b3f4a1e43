#pragma once

#include <optional>
#include <span>
#include <vector>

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

/// What `PaintGroundMap` would paint alike has the same key, and what it would paint otherwise almost
/// surely has another.
uint64_t GroundMapKey(const Scenery& scenery, const Lighting& lighting,
                      const std::vector<GroundLight*>& lights);

/// A map as bytes to keep, and back; `Unpacked` is empty where the bytes are not a packed map.
std::vector<unsigned char> Packed(const GroundMap& map);
std::optional<GroundMap> Unpacked(std::vector<unsigned char> bytes);

}  // namespace lf::drawing
