#include "engine/render/drawing/models.h"

#include <algorithm>
#include <span>

#include "engine/render/drawing/outline_hull.h"
#include "engine/render/drawing/scenery.h"
#include "engine/render/mesh_renderer.h"

namespace lf::drawing {
namespace {

constexpr Color kUsualEdge = Rgb(0xFFB43C);
/// Limbs swing and fall beyond the pose that a figure is modelled in.
constexpr float kFigureReach = 1.8f;

/// Where each part of a renderer's mesh is in the world.
class Pose {
 public:
  explicit Pose(const MeshRenderer& renderer) : last(renderer.PartCount() - 1) {
    for (size_t i = 0; i <= last; ++i) {
      const Mat4 matrix = renderer.PartMatrix(i);
      const glm::mat3 axes(matrix);
      // Exact for a matrix that does not shear, and safe for one that is scaled to nothing.
      const glm::mat3 turn(Normalized(axes[0]), Normalized(axes[1]), Normalized(axes[2]));
      parts[i] = {axes, matrix[3], turn};
    }
  }

  bool Mirrored() const { return glm::determinant(parts[0].axes) < 0; }
  Vec3 Position(const Vertex& vertex) const { return Of(vertex).axes * vertex.position + Of(vertex).origin; }
  Vec3 Normal(const Vertex& vertex) const { return Of(vertex).turn * vertex.normal; }

 private:
  struct Part {
    glm::mat3 axes;
    Vec3 origin;
    glm::mat3 turn;
  };

  const Part& Of(const Vertex& vertex) const { return parts[std::min<size_t>(vertex.part, last)]; }

  size_t last;
  std::array<Part, FigureRenderer::kMostBones> parts;
};

/// Lists those triangles of the vertices from `first` on that face the eye.
void AddFacing(Batch& batch, size_t first, std::span<const uint32_t> indices, Vec3 eye, bool reversed) {
  const WorldVertex* vertices = batch.vertices.data() + first;
  size_t count = batch.indices.size();
  batch.indices.resize(count + indices.size());
  for (size_t i = 0; i < indices.size(); i += 3) {
    const uint32_t corners[] = {indices[i], indices[i + (reversed ? 2 : 1)], indices[i + (reversed ? 1 : 2)]};
    const Vec3 a = vertices[corners[0]].position;
    const Vec3 normal = glm::cross(vertices[corners[1]].position - a, vertices[corners[2]].position - a);
    // Written either way and kept by a count, since a branch here is mispredicted half the time.
    for (size_t k = 0; k < 3; ++k) batch.indices[count + k] = static_cast<uint32_t>(first) + corners[k];
    count += glm::dot(normal, eye - a) > 0 ? 3 : 0;
  }
  batch.indices.resize(count);
}

Surface SurfaceOf(const Material& material) {
  Surface surface{.texture = material.GetTexture(kBaseMap),
                  .lit = material.shading != Shading::Unlit,
                  .blended = material.blend != Blend::Opaque,
                  .dissolve = std::max(material.GetFloat(kDissolveFactor), 0.0f),
                  .arc = material.GetFloat(kArc)};
  if (surface.dissolve > 0) surface.edge = material.GetColor(kEdgeColor, kUsualEdge);
  return surface;
}

}  // namespace

void Models::Gather(const Graphics& graphics, const View& view) {
  opaque.clear();
  blended.clear();
  seenThrough.clear();
  std::erase_if(hulls, [](const auto& entry) { return entry.first.use_count() == 1; });

  for (const MeshRenderer* renderer : graphics.All<MeshRenderer>()) {
    if (!renderer->mesh || Scenery::Takes(*renderer) || !graphics.isolation.Draws(*renderer)) continue;
    const MeshData& mesh = renderer->mesh->Data();
    if (mesh.bounds.Empty()) continue;
    const Mat4 matrix = renderer->PartMatrix(0);
    const Vec3 centre = matrix * Vec4(mesh.bounds.Centre(), 1);
    const Vec3 scale(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
    const float radius =
        glm::length(mesh.bounds.Size() * scale) / 2 * (renderer->PartCount() > 1 ? kFigureReach : 1);
    if (!view.Sees(centre, radius, renderer->object().layer)) continue;
    if (renderer->ShownThrough()) seenThrough.push_back(renderer);

    for (int slot = 0; slot < std::ssize(mesh.slots); ++slot) {
      const Piece piece{renderer, slot, SurfaceOf(*renderer->SharedMaterial(slot)), view.Depth(centre)};
      if (piece.surface.dissolve < 1) (piece.surface.blended ? blended : opaque).push_back(piece);
    }
  }

  const auto kind = [](const Surface& s) { return std::tuple(s.dissolve, s.arc, s.lit, s.texture.get()); };
  std::stable_sort(opaque.begin(), opaque.end(), [&](const Piece& a, const Piece& b) {
    return std::pair(kind(a.surface), a.depth) < std::pair(kind(b.surface), b.depth);
  });
  std::stable_sort(blended.begin(), blended.end(),
                   [](const Piece& a, const Piece& b) { return a.depth > b.depth; });
}

void Models::AddOpaque(Batch& batch, const View& view) {
  for (const Piece& piece : opaque) AddPiece(batch, view, piece);
  for (const Piece& piece : opaque) {
    if (piece.slot == 0 && piece.surface.dissolve == 0) AddOutline(batch, view, *piece.renderer);
  }
}

void Models::AddBlended(Batch& batch, const View& view) const {
  for (const Piece& piece : blended) AddPiece(batch, view, piece);
}

void Models::AddSeenThrough(Batch& batch, const View& view) const {
  const Surface flat{.lit = false, .blended = true};
  if (!seenThrough.empty()) batch.runs.push_back({flat, batch.indices.size()});
  for (const MeshRenderer* renderer : seenThrough) {
    const MeshData& mesh = renderer->mesh->Data();
    const Pose pose(*renderer);
    const glm::u8vec4 color = Premultiplied(renderer->ShownThrough()->color, Blend::Alpha);
    const size_t first = batch.vertices.size();
    for (const Vertex& vertex : mesh.vertices)
      batch.vertices.push_back({.position = pose.Position(vertex), .color = color});
    for (const std::vector<uint32_t>& slot : mesh.slots)
      AddFacing(batch, first, slot, view.eye, pose.Mirrored());

    // Its outline too, or the outline of an arm would hide the chest behind it.
    const Outline* outline = renderer->ShownOutline();
    const auto hull = outline ? hulls.find(renderer->mesh) : hulls.end();
    if (hull == hulls.end()) continue;
    const size_t hullFirst = batch.vertices.size();
    for (const Vertex& vertex : hull->second.vertices) {
      batch.vertices.push_back(
          {.position = pose.Position(vertex) + pose.Normal(vertex) * outline->width, .color = color});
    }
    AddFacing(batch, hullFirst, hull->second.slots[0], view.eye, !pose.Mirrored());
  }
}

void Models::AddPiece(Batch& batch, const View& view, const Piece& piece) {
  const MeshData& mesh = piece.renderer->mesh->Data();
  const Pose pose(*piece.renderer);
  const Tint tint(*piece.renderer->SharedMaterial(piece.slot));
  // Without a texture to follow, the holes are laid over the model so that they move with it.
  const bool needsPattern = piece.surface.dissolve > 0 && !piece.surface.texture;

  const size_t first = batch.vertices.size();
  batch.vertices.resize(first + mesh.vertices.size());
  WorldVertex* placed = batch.vertices.data() + first;
  for (const Vertex& vertex : mesh.vertices) {
    *placed = tint.Apply(vertex, pose.Position(vertex), pose.Normal(vertex));
    if (needsPattern) placed->uv = Vec2(vertex.position) + Vec2(0.6f, 0.8f) * vertex.position.z;
    ++placed;
  }
  batch.Use(piece.surface);
  AddFacing(batch, first, mesh.slots[static_cast<size_t>(piece.slot)], view.eye, pose.Mirrored());
}

void Models::AddOutline(Batch& batch, const View& view, const MeshRenderer& renderer) {
  const Outline* outline = renderer.ShownOutline();
  if (!outline) return;
  const auto [entry, isNew] = hulls.try_emplace(renderer.mesh);
  if (isNew) entry->second = MakeOutlineHull(renderer.mesh->Data());
  const MeshData& hull = entry->second;
  const Pose pose(renderer);
  const glm::u8vec4 color = Premultiplied(outline->color, Blend::Opaque);

  const size_t first = batch.vertices.size();
  for (const Vertex& vertex : hull.vertices) {
    batch.vertices.push_back(
        {.position = pose.Position(vertex) + pose.Normal(vertex) * outline->width, .color = color});
  }
  batch.Use({.lit = false});
  AddFacing(batch, first, hull.slots[0], view.eye, !pose.Mirrored());
}

}  // namespace lf::drawing
