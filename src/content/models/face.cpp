/*
 * Lays flat features on an ellipsoid head. On turns two angles into a frame that touches the
 * surface, and the drawing methods work inside that frame. Patches and strokes are lifted by a
 * small step per layer, which keeps overlapping ones out of the same plane.
 */
#include "content/models/face.h"

#include "content/models/palette.h"

namespace lf {
namespace {

constexpr float kLayerThickness = 0.008f;

Placement Layered(int layer, float tilt, Vec3 scale = Vec3(1)) {
  return {kUp * kLayerThickness * static_cast<float>(layer), {0, tilt, 0}, scale};
}

}  // namespace

void FacePainter::On(Vec2 place, const MeshBuilder::Pieces& pieces) const {
  // Pitch is negated because a positive turn about x tips forward downward.
  const Vec3 out = FromEuler({-place.y, place.x, 0}) * kForward;
  // At place (0, 0) the pitch of 90 lays the y axis along +z, straight out of the face; 30 degrees
  // up leaves a pitch of 60.
  b.At({out * radii, {90 - place.y, place.x, 0}}, pieces);
}

void FacePainter::Patch(Vec2 place, Vec2 halfSize, Color color, int layer, float tilt) const {
  On(place, [&] {
    b.At(Layered(layer, tilt, {halfSize.x, 1, halfSize.y}), [&] { b.Disc({}, 1, color, 8); });
  });
}

void FacePainter::Stroke(Vec2 place, Vec2 size, Color color, int layer, float tilt) const {
  On(place, [&] { b.At(Layered(layer, tilt), [&] { b.Tile({}, size, color); }); });
}

void FacePainter::Eyes(Vec2 place, float size, Color whites, int layer) const {
  b.Mirrored([&] {
    b.glow = 0.5f;
    if (whites.a > 0) Patch(place, {size, size * 1.1f}, whites, layer);
    // The pupil lies one layer above the white and 1.5 degrees nearer the middle of the face.
    Patch(place - Vec2(1.5f, 0), Vec2(0.56f, 0.72f) * size, paint::kInk, layer + 1);
  });
}

void FacePainter::Smile(float pitch, float width, Color color) const {
  On({0, pitch}, [&] {
    const float x = width / 2;
    b.Prism({{-x, -0.025f}, {x, -0.025f}, {x * 0.55f, 0.035f}, {-x * 0.55f, 0.035f}}, 0, 0.008f, color);
  });
}

}  // namespace lf
