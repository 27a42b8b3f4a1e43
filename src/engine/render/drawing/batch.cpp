/*
 * Grows batches of world-space triangles and turns material colours into vertex bytes. A run
 * records only where its indices begin and lasts until the next run or the end of the indices, so
 * `Use` has to come before the indices it is meant for. `Tint` reads a material once, and
 * `Recolor` then passes each vertex through `Premultiplied`.
 */
#include "engine/render/drawing/batch.h"

#include <utility>

namespace lf::drawing {

void Batch::Use(const Surface& surface) {
  if (runs.empty() || runs.back().surface != surface) runs.push_back({surface, indices.size()});
}

void Batch::Append(const Batch& other, bool apart) {
  // Taken before the vertices are copied: with 100 vertices already here, the other batch's index
  // 3 becomes 103.
  const auto offset = static_cast<uint32_t>(vertices.size());
  const size_t firstIndex = indices.size();
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  indices.reserve(indices.size() + other.indices.size());
  for (const uint32_t index : other.indices) indices.push_back(index + offset);
  for (const Run& run : other.runs) {
    if (std::exchange(apart, false) || runs.empty() || runs.back().surface != run.surface)
      runs.push_back({run.surface, firstIndex + run.firstIndex});
  }
}

void Batch::Clear() {
  vertices.clear();
  indices.clear();
  runs.clear();
}

Tint::Tint(const Material& material)
    : base(material.GetColor(kBaseColor)),
      cover(material.GetColor(kCoverColor, kClear)),
      blend(material.blend),
      unlit(material.shading == Shading::Unlit),
      plain(base == kWhite && cover.a == 0 && blend == Blend::Opaque && !unlit) {}

void Tint::Recolor(WorldVertex& vertex) const {
  const Vec4 own = Vec4(vertex.color) / 255.0f;
  const Color tinted = Color{own.r, own.g, own.b, own.a} * base;
  // The cover changes the colour alone; alpha goes back to the tinted one.
  vertex.color = Premultiplied(Lerp(tinted, cover, cover.a).WithAlpha(tinted.a), blend);
  vertex.normalAndGlow.w = static_cast<int8_t>(Lerp<float>(vertex.normalAndGlow.w, 127, unlit ? 1 : cover.a));
}

glm::u8vec4 Premultiplied(Color color, Blend blend) {
  const float alpha = blend == Blend::Opaque ? 1 : Clamp01(color.a);
  const Vec3 light = glm::clamp(Vec3(color.r, color.g, color.b), 0.0f, 1.0f) * alpha;
  // The half rounds to the nearest byte when the fraction is cut: an alpha of 0.5 becomes 128.
  return Vec4(light, blend == Blend::Additive ? 0 : alpha) * 255.0f + 0.5f;
}

}  // namespace lf::drawing
