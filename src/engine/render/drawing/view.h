#pragma once

#include <array>

#include "engine/render/camera.h"

namespace lf::drawing {

/// What a camera sees in one frame.
struct View {
  Vec3 eye;
  Quat rotation;
  Mat4 projection;
  Mat4 viewProjection;
  /// The left, right, bottom and top of the view, facing in.
  std::array<Vec4, 4> sides;
  Vec3 forward;
  std::array<float, 32> layerReach;

  View() = default;
  View(const Camera& camera, Vec2 screenSize);

  float Depth(Vec3 point) const { return glm::dot(point - eye, forward); }

  bool Sees(Vec3 centre, float radius, int layer) const {
    for (const Vec4& side : sides) {
      if (glm::dot(Vec3(side), centre) + side.w < -radius) return false;
    }
    return Depth(centre) - radius <= layerReach[static_cast<size_t>(layer)];
  }
};

}  // namespace lf::drawing
