#pragma once

#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/mesh.h"

namespace lf {

/// Where a piece goes within what is being built.
struct Placement {
  Vec3 position{0};
  Vec3 euler{0};
  Vec3 scale{1};
};

/// Builds a mesh out of coloured solids. `sides` is how many faces go around a round one.
///
///     b.Block({0, 0.7f, 0}, {2, 0.1f, 1}, kOak, 0.03f);
///     b.Mirrored([&] { b.Cylinder({0.8f, 0, 0}, 0.08f, 0.7f, kOak); });
class MeshBuilder {
 public:
  using Pieces = std::function<void()>;

  // These hold for what is added from now on. `At`, `Mirrored`, `Around` and `Glowing` restore
  // them when they return.
  float glow = 0;       ///< 1 shows the colour as it is, whatever the light.
  int part = 0;         ///< The index of the bone that moves it, in a `FigureRenderer`.
  int slot = 0;         ///< The index of the renderer's material that draws it.
  bool smooth = false;  ///< Round solids are shaded as round, with a quarter of the vertices.

  void At(const Placement& placement, const Pieces& pieces);
  /// Once as given, and once mirrored from +x to -x.
  void Mirrored(const Pieces& pieces);
  /// `count` times, turned evenly about the y axis.
  void Around(int count, const std::function<void(int index)>& pieces);
  void Glowing(const Pieces& pieces);

  /// 12 triangles, or 44 with a bevel.
  void Box(Vec3 centre, Vec3 size, Color color, float bevel = 0);
  /// A box that stands on `base`. It has no underside and only its top is bevelled: 10 or 18 triangles.
  void Block(Vec3 base, Vec3 size, Color color, float bevel = 0);
  /// A block whose top has another width and depth than its foot.
  void Taper(Vec3 base, Vec2 footSize, Vec2 topSize, float height, Color color);
  void Cylinder(Vec3 base, float radius, float height, Color color, int sides = 10);
  void Cone(Vec3 base, float footRadius, float topRadius, float height, Color color, int sides = 10);
  /// A cylinder between two points, or a cone if `endRadius` is given.
  void Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 6, float endRadius = -1);
  /// About `sides` squared triangles.
  void Sphere(Vec3 centre, float radius, Color color, int sides = 8);
  void Ellipsoid(Vec3 centre, Vec3 radii, Color color, int sides = 8);
  /// The upper half of an ellipsoid, open below.
  void Dome(Vec3 base, Vec3 radii, Color color, int sides = 8);
  void Capsule(Vec3 from, Vec3 to, float radius, Color color, int sides = 8);
  /// Lying flat.
  void Torus(Vec3 centre, float radius, float tubeRadius, Color color, int sides = 12, int tubeSides = 5);
  /// Turns (radius, height) points, listed from the foot up the outside, about the y axis. An end
  /// is open unless its radius is 0.
  void Lathe(Vec3 base, const std::vector<Vec2>& profile, Color color, int sides = 10);
  /// An outline of (x, z) points, convex or not, raised from `bottom` to `top`.
  void Prism(const std::vector<Vec2>& outline, float bottom, float top, Color color);
  /// An outline of (x, y) points, convex or not, drawn out along z from `front` to `back`.
  void Extrude(const std::vector<Vec2>& outline, float front, float back, Color color);

  // Flat pieces, seen from one side. A texture covers each of them once.
  /// Corners go clockwise; a quad's start at the texture's bottom left.
  void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
  /// Facing up, with the texture's top toward +z.
  void Tile(Vec3 centre, Vec2 size, Color color);
  /// A tile of whole cells that meets the unit tiles and blocks of a grid around it without cracks: it has
  /// a corner at every unit of its rim, since a rasteriser may leave a gap where a corner lies on another
  /// face's edge. Inside, it takes far fewer triangles than a tile per cell.
  void GridTile(Vec3 centre, glm::ivec2 cells, Color color);
  /// Upright and facing -z, toward the camera.
  void Panel(Vec3 centre, Vec2 size, Color color);
  /// Both face up.
  void Disc(Vec3 centre, float radius, Color color, int sides = 16);
  void Ring(Vec3 centre, float innerRadius, float outerRadius, Color color, int sides = 24);

  /// Hands over what has been built.
  MeshData Finish();

 private:
  uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color color);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// A flat, convex face; corners go clockwise.
  void Face(std::initializer_list<Vec3> corners, Color color);
  void Transformed(const Mat4& matrix, const Pieces& pieces);
  /// Places `pieces` at `from` with their y axis toward `to`.
  void Along(Vec3 from, Vec3 to, const Pieces& pieces);
  void TaperSides(Vec3 base, Vec2 footSize, Vec2 topSize, float height, Color color);

  MeshData data;
  Mat4 transform{1};
  glm::mat3 normalTransform{1};
  bool mirrored = false;
};

}  // namespace lf
