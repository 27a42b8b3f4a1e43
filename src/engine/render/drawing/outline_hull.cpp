/*
 * Reduces a mesh to a single slot of welded triangles with smooth normals. Merging corners that
 * share a place has to come first, because both later steps rest on it: normals are summed over
 * the triangles that meet at a vertex, and triangles belong to one solid when shared vertices link
 * them. Solids that are small along every axis then lose their indices, while their vertices stay
 * in the list unused.
 */
#include "engine/render/drawing/outline_hull.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

namespace lf::drawing {
namespace {

constexpr float kWeldsPerUnit = 2000;
/// Eyes, buttons and the like are smaller than this along every axis.
constexpr float kSmallestSolid = 0.24f;

MeshData Welded(const MeshData& mesh) {
  MeshData welded{.slots = {{}}, .bounds = mesh.bounds};
  std::map<std::array<int, 4>, uint32_t> known;
  for (const std::vector<uint32_t>& slot : mesh.slots) {
    for (const uint32_t index : slot) {
      const Vertex& vertex = mesh.vertices[index];
      // Cells are 0.0005 wide, so 0.1 and 0.1001 both round to cell 200 and merge, keeping the
      // position that came first. The part belongs to the key, since corners on different parts
      // can move apart.
      const glm::ivec3 cell = glm::round(vertex.position * kWeldsPerUnit);
      const auto [entry, isNew] = known.try_emplace({cell.x, cell.y, cell.z, vertex.part},
                                                    static_cast<uint32_t>(welded.vertices.size()));
      if (isNew) welded.vertices.push_back({.position = vertex.position, .part = vertex.part});
      welded.slots[0].push_back(entry->second);
    }
  }
  return welded;
}

}  // namespace

MeshData MakeOutlineHull(const MeshData& mesh) {
  MeshData hull = Welded(mesh);
  std::vector<Vertex>& vertices = hull.vertices;
  std::vector<uint32_t>& indices = hull.slots[0];

  std::vector<uint32_t> joinedTo(vertices.size());
  std::iota(joinedTo.begin(), joinedTo.end(), 0);
  const auto solidOf = [&](uint32_t vertex) {
    while (joinedTo[vertex] != vertex) vertex = joinedTo[vertex] = joinedTo[joinedTo[vertex]];
    return vertex;
  };
  for (size_t i = 0; i < indices.size(); ++i) {
    const size_t first = i - i % 3;
    Vertex& vertex = vertices[indices[i]];
    const Vec3 toNext = Normalized(vertices[indices[first + (i + 1) % 3]].position - vertex.position);
    const Vec3 toLast = Normalized(vertices[indices[first + (i + 2) % 3]].position - vertex.position);
    // Weighted by the corner's angle, so that the way a flat face is cut does not matter: a square
    // adds 90 degrees at its corner whether one of its triangles or two meet there.
    vertex.normal += Normalized(glm::cross(toNext, toLast)) * AngleBetween(toNext, toLast);
    const uint32_t solid = solidOf(indices[first]);
    joinedTo[solidOf(indices[i])] = solid;
  }

  std::vector<Bounds> solids(vertices.size());
  for (uint32_t i = 0; i < vertices.size(); ++i) {
    vertices[i].normal = Normalized(vertices[i].normal);
    solids[solidOf(i)].Take(vertices[i].position);
  }
  // The corners of a triangle were joined into one solid above, so whole triangles go and the
  // indices stay in threes.
  std::erase_if(indices, [&](uint32_t index) {
    const Vec3 size = solids[solidOf(index)].Size();
    return std::max({size.x, size.y, size.z}) < kSmallestSolid;
  });
  return hull;
}

}  // namespace lf::drawing
