#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace lf::drawing {

/// A vertex as it is drawn: in world space, with its material's colours applied and alpha multiplied in.
struct WorldVertex {
  Vec3 position;
  glm::i8vec4 normalAndGlow;
  glm::u8vec4 color;
  Vec2 uv;
};

/// What triangles must have in common to be drawn in one call.
struct Surface {
  TexturePtr texture;
  bool lit = true;
  bool blended = false;
  float dissolve = 0;
  Color edge;
  float arc = 0;
  /// Opaque, and marks where it shows with the rank of what stays in sight through whatever hides it;
  /// 0 for the rest.
  uint8_t marks = 0;

  bool operator==(const Surface&) const = default;
};

/// Triangles in world space, in runs of one surface. Moving things are placed on the processor: that
/// needs a handful of draw calls for any crowd, and leaves a software rasteriser only what shows.
struct Batch {
  struct Run {
    Surface surface;
    size_t firstIndex = 0;
  };

  std::vector<WorldVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Run> runs;

  /// The indices added from now on are drawn with `surface`.
  void Use(const Surface& surface);
  /// Adds `other` after what is here, as if it had been added here. `apart` keeps its first run from
  /// joining the last one here.
  void Append(const Batch& other, bool apart = false);
  void Clear();
};

/// What a material does to the colours of a mesh's vertices.
class Tint {
 public:
  explicit Tint(const Material& material);

  WorldVertex Apply(const Vertex& vertex, Vec3 position, Vec3 normal) const {
    WorldVertex result{position, {normal * 127.0f, vertex.glow >> 1}, vertex.color, vertex.uv};
    if (!plain) Recolor(result);
    return result;
  }

 private:
  void Recolor(WorldVertex& vertex) const;

  Color base;
  Color cover;
  Blend blend;
  bool unlit;
  bool plain;
};

/// As bytes, ready for blending: an additive colour covers nothing.
glm::u8vec4 Premultiplied(Color color, Blend blend);

}  // namespace lf::drawing
