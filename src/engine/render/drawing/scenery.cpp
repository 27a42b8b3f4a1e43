/*
 * Merges the static, opaque renderers into one batch of world space triangles, grouped by texture,
 * and lists the ones in sight. `Refresh` compares a hash of the scenery with the last one and
 * rebuilds everything when it differs; `Cull` then writes only indices and runs, leaving the
 * vertices alone. A rebuild empties those lists and forgets the view they were made for, so `Cull`
 * has to follow it before the batch is drawn.
 */
#include "engine/render/drawing/scenery.h"

#include <algorithm>
#include <bit>

#include "engine/render/mesh_renderer.h"

namespace lf::drawing {
namespace {

/// The camera may move this far before the visible triangles are listed again.
constexpr float kCullSlack = 1;
constexpr float kGroundTop = 0.0005f;
// Marks a mesh vertex that has no place in the batch yet.
constexpr uint32_t kUnplaced = ~0u;

struct Covering {
  TexturePtr texture;
  float tiling;
};

/// The texture that a floor or a wall lays over a face.
Covering CoveringOf(const Material& material, Vec3 normal) {
  const auto read = [&](PropertyId map, PropertyId tiling) {
    return Covering{material.GetTexture(map), material.GetFloat(tiling)};
  };
  if (material.shading == Shading::Floor) return read(kFloorMap, kFloorTiling);
  // Faces within 60 degrees of straight up count as the top. One that faces straight down gets
  // past this, and since its x and z are both 0 it ends up with `kWallBack`.
  if (normal.y > 0.5f) return read(kWallTopMap, kWallTopTiling);
  const bool sideways = std::abs(normal.x) > std::abs(normal.z);
  const PropertyId side =
      sideways ? (normal.x > 0 ? kWallRight : kWallLeft) : (normal.z > 0 ? kWallForward : kWallBack);
  return material.GetInt(side) == 1 ? read(kWallInsideMap, kWallInsideTiling)
                                    : read(kWallOutsideMap, kWallOutsideTiling);
}

/// Cells stand at whole numbers, so patterns start half a unit off to line up with their edges.
Vec2 WorldUv(Vec3 position, Vec3 normal) {
  // Taken from the world and not from the mesh, so patterns run on across neighbouring pieces. A
  // top at x 2.5, z 1 gets (3, -1.5), and a face that looks along x runs along z instead.
  if (normal.y > 0.5f) return {position.x + 0.5f, -position.z - 0.5f};
  return {(std::abs(normal.x) > std::abs(normal.z) ? position.z : position.x) + 0.5f, -position.y};
}

// Covers which meshes are taken, the versions of their materials and where they stand. The order
// of the renderers counts too, since the hash is rotated before each value goes in.
uint64_t SignatureOf(const Graphics& graphics) {
  uint64_t hash = 1;
  const auto mix = [&](uint64_t value) { hash = (std::rotl(hash, 5) ^ value) * 0x9E3779B97F4A7C15; };
  for (const MeshRenderer* renderer : graphics.All<MeshRenderer>()) {
    if (!Scenery::Takes(*renderer)) continue;
    mix(reinterpret_cast<uintptr_t>(renderer->mesh.get()));
    for (int slot = 0; slot < std::ssize(renderer->mesh->Data().slots); ++slot) {
      mix(renderer->SharedMaterial(slot)->Version());
    }
    // One point stands for the whole matrix. It lies off all three axes, so a turn about any one
    // of them moves it as well.
    const Vec3 probe = renderer->object().ToWorld({1, 2, 3});
    for (int axis = 0; axis < 3; ++axis) mix(std::bit_cast<uint32_t>(probe[axis]));
  }
  return hash;
}

}  // namespace

// One slot that is not opaque keeps the whole renderer out. The test for a null mesh must come
// before its data is asked for.
bool Scenery::Takes(const MeshRenderer& renderer) {
  if (!renderer.isStatic || !renderer.mesh) return false;
  for (int slot = 0; slot < std::ssize(renderer.mesh->Data().slots); ++slot) {
    if (renderer.SharedMaterial(slot)->blend != Blend::Opaque) return false;
  }
  return true;
}

bool Scenery::Refresh(const Graphics& graphics) {
  const uint64_t current = SignatureOf(graphics);
  if (current == signature) return false;
  signature = current;
  meshes.clear();
  groups.clear();
  batch.Clear();
  // The old index list points into vertices that are gone, so the next `Cull` must not keep it,
  // even if the camera has not moved.
  culledFor.reset();
  // Counted first so that the vertices are mostly placed without regrowing. It can fall short, as
  // a vertex used by two slots is placed once for each.
  size_t vertexCount = 0;
  for (const MeshRenderer* renderer : graphics.All<MeshRenderer>()) {
    if (Takes(*renderer)) vertexCount += renderer->mesh->Data().vertices.size();
  }
  batch.vertices.reserve(vertexCount);
  for (const MeshRenderer* renderer : graphics.All<MeshRenderer>()) {
    if (!Takes(*renderer)) continue;
    meshes.push_back(renderer->mesh);
    for (int slot = 0; slot < std::ssize(renderer->mesh->Data().slots); ++slot) Add(*renderer, slot);
  }

  // Seen from above, the ground is overdrawn least if it is laid from the top down.
  for (Group& group : groups) {
    // They are kept until the scenery changes: what grew for merging them goes.
    group.triangles.shrink_to_fit();
    if (!group.ground) continue;
    std::stable_sort(group.triangles.begin(), group.triangles.end(),
                     [](const Triangle& a, const Triangle& b) { return a.centre.y > b.centre.y; });
  }
  // What is not ground comes first, in the order it was found. Ground groups follow by their
  // lowest triangle, which the sort above has put at the back: lowest centres of 0 and -0.2 are
  // drawn in that order. No group is empty, since one is made only when a triangle is about to go
  // in.
  const auto rank = [](const Group& group) {
    return group.ground ? group.triangles.back().centre.y : kInfinity;
  };
  std::stable_sort(groups.begin(), groups.end(),
                   [&](const auto& a, const auto& b) { return rank(a) > rank(b); });
  return true;
}

Scenery::Group& Scenery::GroupFor(const TexturePtr& texture, bool ground) {
  for (Group& group : groups) {
    if (group.texture == texture && group.ground == ground) return group;
  }
  return groups.emplace_back(Group{texture, ground});
}

void Scenery::Add(const MeshRenderer& renderer, int slot) {
  const MeshData& mesh = renderer.mesh->Data();
  const Material& material = *renderer.SharedMaterial(slot);
  const Mat4& matrix = renderer.object().WorldMatrix();
  // The inverse transpose keeps normals upright on their faces under uneven scale. Stretched by 2
  // along x, the normal (1, 1, 0) becomes (0.5, 1, 0), still square to the stretched edge (2, -1,
  // 0).
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
  // A mirroring matrix reverses the winding, so corners are then read as 2, 1, 0. Otherwise the
  // planes below would face the wrong way, and so would the triangles when GL culls them.
  const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
  const bool covered = material.shading == Shading::Floor || material.shading == Shading::Wall;
  const Tint tint(material);
  Covering covering{material.GetTexture(kBaseMap), 0};

  std::vector<uint32_t> placed(mesh.vertices.size(), kUnplaced);
  const std::vector<uint32_t>& indices = mesh.slots[static_cast<size_t>(slot)];
  for (size_t i = 0; i < indices.size(); i += 3) {
    // The first corner's normal decides for the whole triangle. This comes before the corners are
    // placed, because their uv is scaled by the covering's tiling.
    if (covered) covering = CoveringOf(material, Normalized(turn * mesh.vertices[indices[i]].normal));
    Triangle triangle{.layer = static_cast<uint8_t>(renderer.object().layer),
                      .castsShadow = renderer.castsShadow};
    for (size_t corner = 0; corner < 3; ++corner) {
      const uint32_t index = indices[i + (mirrored ? 2 - corner : corner)];
      if (placed[index] == kUnplaced) {
        const Vertex& vertex = mesh.vertices[index];
        const Vec3 position = matrix * Vec4(vertex.position, 1);
        const Vec3 normal = Normalized(turn * vertex.normal);
        placed[index] = static_cast<uint32_t>(batch.vertices.size());
        WorldVertex& added = batch.vertices.emplace_back(tint.Apply(vertex, position, normal));
        if (covered) added.uv = WorldUv(position, normal) * covering.tiling;
      }
      triangle.corners[corner] = placed[index];
    }

    const Vec3 a = batch.vertices[triangle.corners[0]].position;
    const Vec3 b = batch.vertices[triangle.corners[1]].position;
    const Vec3 c = batch.vertices[triangle.corners[2]].position;
    const Vec3 cross = glm::cross(b - a, c - a);
    // A triangle without area has no normal, and normalising a zero vector would put NaN into its
    // plane.
    if (glm::length(cross) == 0) continue;
    const Vec3 normal = glm::normalize(cross);
    // With this, the dot product with (point, 1) is the point's distance from the plane, negative
    // behind it.
    triangle.plane = {normal, -glm::dot(normal, a)};
    triangle.centre = (a + b + c) / 3.0f;
    triangle.radius =
        std::max({Distance(a, triangle.centre), Distance(b, triangle.centre), Distance(c, triangle.centre)});
    GroupFor(covering.texture, std::max({a.y, b.y, c.y}) <= kGroundTop).triangles.push_back(triangle);
  }
}

// The eye is compared with where the list was made, not with the last frame, so small steps add
// up: at 0.4 a frame, the third step reaches 1.2 and lists again. Any change of rotation,
// projection or layer reach does so at once.
bool Scenery::Cull(const View& view) {
  if (culledFor && Distance(culledFor->eye, view.eye) < kCullSlack && culledFor->rotation == view.rotation &&
      culledFor->projection == view.projection && culledFor->layerReach == view.layerReach) {
    return false;
  }
  culledFor = view;
  batch.indices.clear();
  batch.runs.clear();
  for (const Group& group : groups) {
    batch.Use({.texture = group.texture});
    for (const Triangle& triangle : group.triangles) {
      // Both tests are loosened by the slack, so the list holds until the eye has moved that far.
      // A triangle seen from 0.6 behind is listed, and is there when a move of 0.9 brings the eye
      // 0.3 in front.
      if (glm::dot(triangle.plane, Vec4(view.eye, 1)) < -kCullSlack) continue;
      if (!view.Sees(triangle.centre, triangle.radius + kCullSlack, triangle.layer)) continue;
      for (const uint32_t corner : triangle.corners) batch.indices.push_back(corner);
    }
  }
  return true;
}

}  // namespace lf::drawing
