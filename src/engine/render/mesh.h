#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace lf {

class MeshBuilder;

/// An upright box; empty until it has taken a point.
struct Bounds {
  Vec3 low{kInfinity};
  Vec3 high{-kInfinity};

  bool Empty() const { return low.x > high.x; }
  Vec3 Centre() const { return (low + high) * 0.5f; }
  Vec3 Size() const { return high - low; }
  void Take(Vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
};

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  glm::u8vec4 color;
  uint8_t glow = 0;  ///< 255 shows the colour as it is, whatever the light.
  uint8_t part = 0;  ///< Which of a figure's bones moves it.
};

struct MeshData {
  std::vector<Vertex> vertices;
  /// For each material slot, three indices a triangle, clockwise seen from outside.
  std::vector<std::vector<uint32_t>> slots;
  Bounds bounds;

  int TriangleCount() const;
};

/// A shape that never changes. It is built when it is first drawn or measured, perhaps on another
/// thread beside other meshes and textures: a recipe reads only what it has captured.
class Mesh {
 public:
  using Recipe = std::function<void(MeshBuilder&)>;

  explicit Mesh(Recipe recipe) : recipe(std::move(recipe)) {}

  const MeshData& Data() const;
  bool Built() const { return !recipe; }

 private:
  mutable Recipe recipe;
  mutable MeshData data;
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// The recipe runs later, so it captures by value. Keep the result in a static, to build it once.
MeshPtr MakeMesh(Mesh::Recipe recipe);

}  // namespace lf
