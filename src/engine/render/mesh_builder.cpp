/*
 * Builds meshes out of simple solids. A shape works out corners in its own space and passes them
 * to `Face`, which gives every flat face its own vertices, or, where triangles share vertices,
 * straight to `AddVertex` and `AddTriangle`. Those two apply the state that `Transformed` restores
 * after each callback: transform, mirroring, glow, part and slot. Spheres, cones, capsules and the
 * like are profiles turned round by `Lathe`. It all grows one `MeshData`, which `Finish` hands
 * over. The order of corners decides which way a face looks, so it must be clockwise seen from
 * outside.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>
#include <utility>

namespace lf {
namespace {

// In step with `kCornerSigns`: the first corner, at low x and low z, takes the bottom left of the
// texture, as v is 0 at its top.
constexpr Vec2 kCornerUvs[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
/// Clockwise seen from above.
constexpr Vec2 kCornerSigns[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

Vec3 OnGround(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

// Negative for a turn to the right, with y up: from (0, 1) to (1, 0) it gives 0 * 0 - 1 * 1 = -1.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = glm::cross(b - a, c - a);
  const float length = glm::length(normal);
  // Corners in one line span no area; they get a zero normal instead of a division by zero.
  return length > 0 ? normal / length : Vec3(0);
}

/// Runs clockwise seen from above, and starts half a step round so that a face looks at the camera.
Vec3 Spoke(float step, int sides) {
  // With 4 sides, step 0 is at 45 degrees and gives about (-0.71, 0, -0.71), the direction of the
  // first of `kCornerSigns`.
  const float angle = 2 * kPi * (step + 0.5f) / static_cast<float>(sides);
  return {-std::sin(angle), 0, -std::cos(angle)};
}

/// Appends the points of a circle's side, from one latitude up to another.
void AddArc(std::vector<Vec2>& profile, Vec2 centre, float radius, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float latitude = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
    const float angle = glm::radians(latitude);
    // In floats the cosine of 90 degrees is not quite 0, and `Lathe` knows a pole only by a reach
    // of exactly 0.
    const float reach = std::abs(latitude) == 90 ? 0 : std::cos(angle);
    profile.push_back(centre + Vec2(reach, std::sin(angle)) * radius);
  }
}

std::vector<Vec2> Clockwise(std::vector<Vec2> outline) {
  float area = 0;
  // The sum is twice the signed area, positive if counterclockwise: the square (0, 0), (1, 0), (1,
  // 1), (0, 1) gives 2 and is reversed.
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area > 0) std::reverse(outline.begin(), outline.end());
  return outline;
}

/// Cuts ears off a clockwise outline until nothing is left.
std::vector<Vec2> Triangulate(std::vector<Vec2> outline) {
  std::vector<Vec2> corners;
  // `misses` counts corners refused in a row. Once it reaches the number left, no ear can be
  // found, and the triangles cut so far are returned.
  for (size_t i = 0, misses = 0; outline.size() >= 3 && misses < outline.size();) {
    const size_t count = outline.size();
    i %= count;
    const Vec2 a = outline[(i + count - 1) % count];
    const Vec2 b = outline[i];
    const Vec2 c = outline[(i + 1) % count];
    const auto inside = [&](Vec2 p) {
      // Points in the same place as a corner do not count, or the ear's own corners would block
      // it. Points on an edge do.
      return p != a && p != b && p != c && Cross(b - a, p - a) <= 0 && Cross(c - b, p - b) <= 0 &&
             Cross(a - c, p - c) <= 0;
    };
    // A turn to the left is a dent in the outline, not an ear, and an ear must not cover another
    // point.
    if (Cross(b - a, c - b) > 0 || std::any_of(outline.begin(), outline.end(), inside)) {
      ++i;
      ++misses;
      continue;
    }
    corners.insert(corners.end(), {a, b, c});
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
    // Joining a to c can make an ear of a corner refused before, so all get another chance.
    misses = 0;
  }
  return corners;
}

}  // namespace

void MeshBuilder::Transformed(const Mat4& matrix, const Pieces& pieces) {
  const auto before = std::tuple(transform, normalTransform, mirrored, glow, part, slot, smooth);
  // The new matrix goes on the right, so it acts first, and nested calls work in the space of the
  // call around them.
  transform *= matrix;
  // The inverse transpose keeps normals square to the surface under uneven scale: with x doubled,
  // (1, 1, 0) becomes (0.5, 1, 0). The matrix must have an inverse, so no scale may be 0.
  normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
  // Taken from the whole transform, so that one mirroring inside another cancels out.
  mirrored = glm::determinant(glm::mat3(transform)) < 0;
  pieces();
  std::tie(transform, normalTransform, mirrored, glow, part, slot, smooth) = before;
}

void MeshBuilder::At(const Placement& placement, const Pieces& pieces) {
  const Mat4 moved = glm::translate(Mat4(1), placement.position) * glm::mat4_cast(FromEuler(placement.euler));
  Transformed(glm::scale(moved, placement.scale), pieces);
}

// Pieces are built upward from the origin, and their y is turned to run from `from` toward `to`.
// Nothing is stretched, so they must bring the right length themselves, as in `Rod`.
void MeshBuilder::Along(Vec3 from, Vec3 to, const Pieces& pieces) {
  const Vec3 y = from == to ? kUp : glm::normalize(to - from);
  // The cross product shrinks to nothing as y nears `kForward`, so there `kUp` takes its place.
  const Vec3 x = glm::normalize(glm::cross(y, std::abs(y.z) < 0.99f ? kForward : kUp));
  Transformed(Mat4(Vec4(x, 0), Vec4(y, 0), Vec4(glm::cross(x, y), 0), Vec4(from, 1)), pieces);
}

void MeshBuilder::Mirrored(const Pieces& pieces) {
  // Even the plain copy runs inside `At`, so that a slot or glow it sets is undone before the
  // mirrored one starts.
  At({}, pieces);
  At({.scale = {-1, 1, 1}}, pieces);
}

void MeshBuilder::Around(int count, const std::function<void(int)>& pieces) {
  for (int i = 0; i < count; ++i) {
    At({.euler = {0, 360.0f * static_cast<float>(i) / static_cast<float>(count), 0}}, [&] { pieces(i); });
  }
}

void MeshBuilder::Glowing(const Pieces& pieces) {
  At({}, [&] {
    glow = 1;
    pieces();
  });
}

uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color color) {
  const Vec4 channels = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
  const Vec3 placed = transform * Vec4(position, 1);
  data.bounds.Take(placed);
  // Conversion to bytes cuts off the fraction, so the added half rounds the colour: 0.5 becomes
  // 127.5 + 0.5 = 128, and 1 becomes 255.5, cut to 255.
  data.vertices.push_back({.position = placed,
                           .normal = Normalized(normalTransform * normal),
                           .uv = uv,
                           .color = channels * 255.0f + 0.5f,
                           .glow = static_cast<uint8_t>(Clamp01(glow) * 255),
                           .part = static_cast<uint8_t>(part)});
  return static_cast<uint32_t>(data.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  const auto index = static_cast<size_t>(slot);
  // Slots passed over stay as empty lists, so that a slot's number is still its index.
  if (data.slots.size() <= index) data.slots.resize(index + 1);
  // Mirroring turns clockwise into counterclockwise; the swap turns it back.
  if (mirrored) std::swap(b, c);
  data.slots[index].insert(data.slots[index].end(), {a, b, c});
}

void MeshBuilder::Face(std::initializer_list<Vec3> corners, Color color) {
  // A quad with two corners in one place, as at the tip of a cone, is a triangle.
  Vec3 distinct[4];
  uint32_t count = 0;
  Vec3 previous = *std::prev(corners.end());
  for (const Vec3& corner : corners) {
    // Each corner is compared with the one before it, and the first with the last: (a, tip, tip,
    // b) keeps a, tip and b.
    if (std::exchange(previous, corner) != corner) distinct[count++] = corner;
  }
  if (count < 3) return;
  // The first three corners speak for the whole face, so a quad should be flat.
  const Vec3 normal = FaceNormal(distinct[0], distinct[1], distinct[2]);
  const auto first = static_cast<uint32_t>(data.vertices.size());
  for (uint32_t i = 0; i < count; ++i) AddVertex(distinct[i], normal, kCornerUvs[i], color);
  for (uint32_t i = 2; i < count; ++i) AddTriangle(first, first + i - 1, first + i);
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) { Face({a, b, c}, color); }

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) { Face({a, b, c, d}, color); }

void MeshBuilder::Tile(Vec3 centre, Vec2 size, Color color) {
  const auto corner = [&](int i) { return centre + OnGround(kCornerSigns[i] * size * 0.5f); };
  Face({corner(0), corner(1), corner(2), corner(3)}, color);
}

void MeshBuilder::GridTile(Vec3 centre, glm::ivec2 cells, Color color) {
  const Vec2 size(cells);
  if (std::min(cells.x, cells.y) < 2) {
    // A row of cells takes no more triangles one by one than as a fan.
    for (int i = 0; i < cells.x * cells.y; ++i) {
      // Three cells along x get centres at -1, 0 and 1. Each of these tiles shows the whole
      // texture, while the fan below spreads one over all cells.
      const Vec2 cell = Vec2(i % cells.x, i / cells.x) - (size - 1.0f) * 0.5f;
      Tile(centre + OnGround(cell), {1, 1}, color);
    }
    return;
  }
  const auto add = [&](Vec2 point) {
    return AddVertex(centre + OnGround(point), kUp, {point.x / size.x + 0.5f, 0.5f - point.y / size.y},
                     color);
  };
  const uint32_t middle = add({0, 0});
  const auto first = static_cast<uint32_t>(data.vertices.size());
  // Round the rim clockwise seen from above, a unit at a time, from corner to corner.
  for (int side = 0; side < 4; ++side) {
    const Vec2 from = kCornerSigns[side] * size * 0.5f;
    const Vec2 to = kCornerSigns[(side + 1) % 4] * size * 0.5f;
    const int steps = side % 2 == 0 ? cells.y : cells.x;
    // A whole unit each, so that every corner lands exactly where the grid's own do.
    const Vec2 unit = (to - from) / static_cast<float>(steps);
    for (int step = 0; step < steps; ++step) add(from + unit * static_cast<float>(step));
  }
  const auto count = static_cast<uint32_t>(data.vertices.size()) - first;
  // One triangle for each unit of the rim: 4 by 3 cells take 14, where separate tiles would take
  // 24.
  for (uint32_t i = 0; i < count; ++i) AddTriangle(middle, first + i, first + (i + 1) % count);
}

void MeshBuilder::Panel(Vec3 centre, Vec2 size, Color color) {
  const auto corner = [&](int i) { return centre + Vec3(kCornerSigns[i] * size * 0.5f, 0); };
  // Stands upright and faces -z, the side from which its corners run clockwise.
  Face({corner(0), corner(1), corner(2), corner(3)}, color);
}

void MeshBuilder::Disc(Vec3 centre, float radius, Color color, int sides) {
  const auto first = static_cast<uint32_t>(data.vertices.size());
  for (int i = 0; i < sides; ++i) {
    const Vec3 spoke = Spoke(static_cast<float>(i), sides);
    const uint32_t added =
        AddVertex(centre + spoke * radius, kUp, Vec2(spoke.x, -spoke.z) * 0.5f + 0.5f, color);
    // A fan from the first rim point, with no centre vertex: six sides take four triangles.
    if (i >= 2) AddTriangle(first, added - 1, added);
  }
}

void MeshBuilder::Ring(Vec3 centre, float innerRadius, float outerRadius, Color color, int sides) {
  // One pair more than there are sides. The last repeats the first, and `i % sides` puts it in
  // exactly the same place, so the ring closes without a gap.
  for (int i = 0; i <= sides; ++i) {
    const Vec3 spoke = Spoke(static_cast<float>(i % sides), sides);
    const Vec2 uv = Vec2(spoke.x, -spoke.z) * 0.5f;
    // The texture lies flat across the whole ring, as on a disc: with radii 1 and 2 the inner edge
    // is 0.25 from its middle.
    const uint32_t inner =
        AddVertex(centre + spoke * innerRadius, kUp, uv * (innerRadius / outerRadius) + 0.5f, color);
    const uint32_t outer = AddVertex(centre + spoke * outerRadius, kUp, uv + 0.5f, color);
    if (i == 0) continue;
    AddTriangle(inner - 2, outer - 2, outer);
    AddTriangle(inner - 2, outer, inner);
  }
}

void MeshBuilder::TaperSides(Vec3 base, Vec2 footSize, Vec2 topSize, float height, Color color) {
  const auto foot = [&](int i) { return base + OnGround(kCornerSigns[i % 4] * footSize * 0.5f); };
  const auto top = [&](int i) { return base + OnGround(kCornerSigns[i % 4] * topSize * 0.5f, height); };
  // Top and bottom stay open. Where the top has no size its corners meet, and `Face` makes
  // triangles.
  for (int i = 0; i < 4; ++i) Face({foot(i + 1), top(i + 1), top(i), foot(i)}, color);
}

void MeshBuilder::Taper(Vec3 base, Vec2 footSize, Vec2 topSize, float height, Color color) {
  TaperSides(base, footSize, topSize, height, color);
  Tile(base + kUp * height, topSize, color);
}

void MeshBuilder::Block(Vec3 base, Vec3 size, Color color, float bevel) {
  const Vec2 foot(size.x, size.z);
  // Keeps the top from turning inside out: a block of 2 by 1 by 1 cuts a bevel of 0.8 to 0.5,
  // which leaves a ridge 1 long.
  bevel = std::min({bevel, size.y, size.x / 2, size.z / 2});
  if (bevel <= 0) return Taper(base, foot, foot, size.y, color);
  TaperSides(base, foot, foot, size.y - bevel, color);
  Taper(base + kUp * (size.y - bevel), foot, foot - 2 * bevel, bevel, color);
}

void MeshBuilder::Box(Vec3 centre, Vec3 size, Color color, float bevel) {
  const Vec3 half = size * 0.5f;
  bevel = std::min({bevel, half.x, half.y, half.z});
  if (bevel <= 0) {
    const auto under = [&](int i) { return centre + half * OnGround(kCornerSigns[i], -1); };
    Block(centre - kUp * half.y, size, color);
    // `Block` has no underside. These corners run the opposite way to a tile's, so that this one
    // faces down.
    return Face({under(1), under(0), under(3), under(2)}, color);
  }

  // Each corner of the box becomes three points, one on each face that meets there.
  const auto point = [&](Vec3 signs, int faceAxis) {
    // The point keeps its full reach only along its own face's axis: half sizes of 1, a bevel of
    // 0.1 and axis 0 give (1, 0.9, 0.9).
    Vec3 reach = half - bevel;
    reach[faceAxis] = half[faceAxis];
    return centre + signs * reach;
  };
  const auto outward = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The diagonals give a normal even when c and d are one point. The box surrounds its centre,
    // so a normal that leads away from it points outward, whatever order the signs produced.
    const bool clockwise = glm::dot(glm::cross(c - a, d - b), a - centre) > 0;
    if (clockwise) {
      Face({a, b, c, d}, color);
    } else {
      Face({d, c, b, a}, color);
    }
  };
  for (int axis = 0; axis < 3; ++axis) {
    const int second = (axis + 1) % 3;
    const int third = (axis + 2) % 3;
    const auto signs = [&](float along, Vec2 across) {
      Vec3 result;
      result[axis] = along;
      result[second] = across.x;
      result[third] = across.y;
      return result;
    };
    for (const float side : {-1.0f, 1.0f}) {
      const auto corner = [&](int i) { return point(signs(side, kCornerSigns[i]), axis); };
      outward(corner(0), corner(1), corner(2), corner(3));
    }
    for (const Vec2& edge : kCornerSigns) {
      const Vec3 low = signs(-1, edge);
      const Vec3 high = signs(1, edge);
      outward(point(low, second), point(high, second), point(high, third), point(low, third));
      // The four edges along the first axis already end at all eight corners; the other axes would
      // repeat them.
      if (axis != 0) continue;
      for (const Vec3& end : {low, high}) outward(point(end, 0), point(end, 1), point(end, 2), point(end, 2));
    }
  }
}

void MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, Color color, int sides) {
  // Sharper bends than this stay creases in a smooth solid.
  constexpr float kCreaseCosine = 0.45f;
  const auto point = [&](Vec2 at, int side) {
    return base + Spoke(static_cast<float>(side % sides), sides) * at.x + kUp * at.y;
  };
  const auto slope = [&](size_t segment) {
    const Vec2 along = profile[segment + 1] - profile[segment];
    // A quarter turn to the right of the profile's course: a wall going up, (0, 1), gives (1, 0),
    // away from the axis. A profile must therefore keep its outside on its right. A repeated point
    // gives zero, which ends up as a crease.
    return along == Vec2(0) ? along : glm::normalize(Vec2(along.y, -along.x));
  };
  const auto addRing = [&](Vec2 at, Vec2 normal) {
    const auto first = static_cast<uint32_t>(data.vertices.size());
    // On the axis all sides meet, so one vertex serves them all, and its normal has no sideways
    // part.
    for (int side = 0; side < (at.x == 0 ? 1 : sides); ++side) {
      const Vec3 out = at.x == 0 ? Vec3(0) : Spoke(static_cast<float>(side), sides) * normal.x;
      AddVertex(point(at, side), out + kUp * normal.y, Vec2(0.5f), color);
    }
    return first;
  };

  bool joined = false;
  uint32_t upper = 0;
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    const Vec2 from = profile[i];
    const Vec2 to = profile[i + 1];
    if (from == to) continue;
    // A level step in to the axis is a flat lid facing up.
    if (to.x == 0 && from.y == to.y) {
      Disc(base + kUp * to.y, from.x, color, sides);
      joined = false;
    } else if (!smooth) {
      for (int s = 0; s < sides; ++s) {
        Face({point(from, s + 1), point(to, s + 1), point(to, s), point(from, s)}, color);
      }
    } else {
      const uint32_t lower = joined ? upper : addRing(from, slope(i));
      // Segments share a ring if their normals are less than about 63 degrees apart, the angle
      // whose cosine is 0.45. Otherwise the next one adds its own ring in the same place, and the
      // edge stays sharp.
      joined = i + 2 < profile.size() && glm::dot(slope(i), slope(i + 1)) > kCreaseCosine;
      // The sum points midway between the two slopes; `AddVertex` brings it to unit length.
      upper = addRing(to, joined ? slope(i) + slope(i + 1) : slope(i));
      const auto low = [&](int s) { return lower + static_cast<uint32_t>(from.x == 0 ? 0 : s % sides); };
      const auto high = [&](int s) { return upper + static_cast<uint32_t>(to.x == 0 ? 0 : s % sides); };
      for (int s = 0; s < sides; ++s) {
        // At the axis `high(s + 1)` and `high(s)` are the same vertex, so this triangle would have
        // no area. The next line does likewise for `low`.
        if (to.x != 0) AddTriangle(low(s + 1), high(s + 1), high(s));
        if (from.x != 0) AddTriangle(low(s + 1), high(s), low(s));
      }
    }
  }
}

void MeshBuilder::Cylinder(Vec3 base, float radius, float height, Color color, int sides) {
  Cone(base, radius, radius, height, color, sides);
}

void MeshBuilder::Cone(Vec3 base, float footRadius, float topRadius, float height, Color color, int sides) {
  // The last two points make the lid; with a `topRadius` of 0 they coincide and are skipped.
  Lathe(base, {{footRadius, 0}, {topRadius, height}, {0, height}}, color, sides);
  // `Disc` faces up, so y is flipped to make the underside face down.
  At({.position = base, .scale = {1, -1, 1}}, [&] {
    if (footRadius > 0) Disc({}, footRadius, color, sides);
  });
}

void MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, Color color, int sides, float endRadius) {
  Along(from, to,
        [&] { Cone({}, radius, endRadius < 0 ? radius : endRadius, Distance(from, to), color, sides); });
}

void MeshBuilder::Sphere(Vec3 centre, float radius, Color color, int sides) {
  std::vector<Vec2> profile;
  AddArc(profile, {}, radius, -90, 90, std::max(2, sides / 2 + 1));
  Lathe(centre, profile, color, sides);
}

void MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, Color color, int sides) {
  // The uneven scale would tilt the normals, but `normalTransform` corrects them. No radius may be
  // 0.
  At({.position = centre, .scale = radii}, [&] { Sphere({}, 1, color, sides); });
}

void MeshBuilder::Dome(Vec3 base, Vec3 radii, Color color, int sides) {
  std::vector<Vec2> profile;
  AddArc(profile, {}, 1, 0, 90, std::max(2, sides / 4 + 1));
  // The profile starts at the equator, so the dome is open below.
  At({.position = base, .scale = radii}, [&] { Lathe({}, profile, color, sides); });
}

void MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, Color color, int sides) {
  const int steps = std::max(2, sides / 4);
  std::vector<Vec2> profile;
  AddArc(profile, {}, radius, -90, 0, steps);
  // The round ends reach past `from` and `to`: points 1 apart with a radius of 0.25 make a capsule
  // 1.5 long.
  AddArc(profile, {0, Distance(from, to)}, radius, 0, 90, steps);
  Along(from, to, [&] { Lathe({}, profile, color, sides); });
}

void MeshBuilder::Torus(Vec3 centre, float radius, float tubeRadius, Color color, int sides, int tubeSides) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= tubeSides; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i % tubeSides) / static_cast<float>(tubeSides);
    // Runs from the tube's bottom outward, up and back inside, which keeps the tube's outside on
    // the profile's right. The last point is exactly the first.
    profile.push_back(Vec2(radius, 0) + Vec2(std::sin(angle), -std::cos(angle)) * tubeRadius);
  }
  Lathe(centre, profile, color, sides);
}

void MeshBuilder::Prism(const std::vector<Vec2>& outline, float bottom, float top, Color color) {
  // With the two the wrong way round, every face would look inward.
  if (bottom > top) std::swap(bottom, top);
  const std::vector<Vec2> edge = Clockwise(outline);
  for (size_t i = 0; i < edge.size(); ++i) {
    const Vec2 from = edge[i];
    const Vec2 to = edge[(i + 1) % edge.size()];
    Face({OnGround(to, bottom), OnGround(to, top), OnGround(from, top), OnGround(from, bottom)}, color);
  }
  const std::vector<Vec2> cap = Triangulate(edge);
  for (size_t i = 0; i < cap.size(); i += 3) {
    Face({OnGround(cap[i], top), OnGround(cap[i + 1], top), OnGround(cap[i + 2], top)}, color);
    // The same triangle in reverse order, so that it faces down.
    Face({OnGround(cap[i + 2], bottom), OnGround(cap[i + 1], bottom), OnGround(cap[i], bottom)}, color);
  }
}

void MeshBuilder::Extrude(const std::vector<Vec2>& outline, float front, float back, Color color) {
  // The outline's (x, y) at height h lands on (x, y, h). Swapping two axes also mirrors, which
  // `Transformed` detects and `AddTriangle` makes up for.
  const Mat4 swapYAndZ(Vec4(kRight, 0), Vec4(kForward, 0), Vec4(kUp, 0), Vec4(0, 0, 0, 1));
  Transformed(swapYAndZ, [&] { Prism(outline, front, back, color); });
}

MeshData MeshBuilder::Finish() {
  // A mesh is kept for as long as it is drawn: what grew for building it goes.
  data.vertices.shrink_to_fit();
  for (std::vector<uint32_t>& slot : data.slots) slot.shrink_to_fit();
  return std::exchange(data, {});
}

}  // namespace lf
