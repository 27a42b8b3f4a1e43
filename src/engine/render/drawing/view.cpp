/*
 * Works out from a camera what `View::Sees` and the drawing code need for one frame.
 */
#include "engine/render/drawing/view.h"

namespace lf::drawing {

View::View(const Camera& camera, Vec2 screenSize)
    : eye(camera.object().Position()),
      rotation(camera.object().Rotation()),
      projection(camera.ProjectionMatrix(screenSize)),
      viewProjection(projection * camera.ViewMatrix()),
      forward(rotation * kForward),
      layerReach(camera.layerCullDistances) {
  const Mat4 rows = glm::transpose(viewProjection);
  sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
  // With normals of unit length, `Sees` can compare a plane's result with a radius as a distance.
  for (Vec4& side : sides) side /= glm::length(Vec3(side));
  for (float& reach : layerReach) {
    if (reach <= 0) reach = camera.farPlane;
  }
}

}  // namespace lf::drawing
