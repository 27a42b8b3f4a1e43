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

/// Lists, by their place in `vertices`, those triangles that face the eye.
void AddFacing(std::span<const WorldVertex> vertices, std::span<const uint32_t> indices, Vec3 eye,
               bool reversed, std::vector<uint32_t>& listed) {
  size_t count = listed.size();
  listed.resize(count + indices.size());
  for (size_t i = 0; i < indices.size(); i += 3) {
    const uint32_t corners[] = {indices[i], indices[i + (reversed ? 2 : 1)], indices[i + (reversed ? 1 : 2)]};
    const Vec3 a = vertices[corners[0]].position;
    const Vec3 normal = glm::cross(vertices[corners[1]].position - a, vertices[corners[2]].position - a);
    // Written either way and kept by a count, since a branch here is mispredicted half the time.
    for (size_t k = 0; k < 3; ++k) listed[count + k] = corners[k];
    count += glm::dot(normal, eye - a) > 0 ? 3 : 0;
  }
  listed.resize(count);
}

/// As `AddFacing`, for the hull of an outline drawn inside out: it lists only those triangles that touch
/// one it leaves out. The rest lie behind the figure's own front, a ring of triangles or more inside its
/// edge, which is wider than any outline. `marks` has room for a byte a vertex and a byte a triangle.
void AddRim(std::span<const WorldVertex> vertices, std::span<const uint32_t> indices, Vec3 eye, bool reversed,
            std::vector<uint8_t>& marks, std::vector<uint32_t>& listed) {
  const size_t triangles = indices.size() / 3;
  const std::span<uint8_t> kept(marks.data(), triangles);
  const std::span<uint8_t> onEdge(marks.data() + triangles, vertices.size());
  std::ranges::fill(onEdge, 0);
  for (size_t t = 0; t < triangles; ++t) {
    const uint32_t* corners = &indices[t * 3];
    const Vec3 a = vertices[corners[0]].position;
    const Vec3 normal = glm::cross(vertices[corners[1]].position - a, vertices[corners[2]].position - a);
    kept[t] = (glm::dot(normal, eye - a) > 0) != reversed;
    if (!kept[t]) onEdge[corners[0]] = onEdge[corners[1]] = onEdge[corners[2]] = 1;
  }
  for (size_t t = 0; t < triangles; ++t) {
    const uint32_t* corners = &indices[t * 3];
    if (!kept[t] || !(onEdge[corners[0]] | onEdge[corners[1]] | onEdge[corners[2]])) continue;
    listed.insert(listed.end(), {corners[0], corners[reversed ? 2 : 1], corners[reversed ? 1 : 2]});
  }
}

/// Moves those of `placed` that the indices from `firstIndex` on list into the batch, in the order they
/// are first listed, and points the indices at them: the rasteriser places no vertex in vain.
void Take(Batch& batch, size_t firstIndex, std::span<const WorldVertex> placed,
          std::vector<uint32_t>& renumbered) {
  constexpr uint32_t kUntaken = ~0u;
  renumbered.assign(placed.size(), kUntaken);
  for (size_t i = firstIndex; i < batch.indices.size(); ++i) {
    uint32_t& taken = renumbered[batch.indices[i]];
    if (taken == kUntaken) {
      taken = static_cast<uint32_t>(batch.vertices.size());
      batch.vertices.push_back(placed[batch.indices[i]]);
    }
    batch.indices[i] = taken;
  }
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

Pose::Pose(const MeshRenderer& renderer) : last(renderer.PartCount() - 1) {
  for (size_t i = 0; i <= last; ++i) {
    const Mat4 matrix = renderer.PartMatrix(i);
    const glm::mat3 axes(matrix);
    // Exact for a matrix that does not shear, and safe for one that is scaled to nothing.
    const glm::mat3 turn(Normalized(axes[0]), Normalized(axes[1]), Normalized(axes[2]));
    parts[i] = {axes, matrix[3], turn};
  }
}

void Models::Gather(const Graphics& graphics, const View& view) {
  shown.clear();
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

    Shown& added = shown.emplace_back(Shown{.mesh = &mesh, .pose = Pose(*renderer)});
    if (const Outline* outline = renderer->ShownOutline()) {
      const auto [entry, isNew] = hulls.try_emplace(renderer->mesh);
      if (isNew) entry->second = MakeOutlineHull(mesh);
      added.hull = &entry->second;
      added.outlineWidth = outline->width;
      added.outlineColor = Premultiplied(outline->color, Blend::Opaque);
    }
    if (const SeenThrough* through = renderer->ShownThrough()) {
      added.seenThrough = through->Rank();
      added.seenThroughColor = Premultiplied(through->color, Blend::Alpha);
      seenThrough.push_back(shown.size() - 1);
    }

    for (int slot = 0; slot < std::ssize(mesh.slots); ++slot) {
      const Material& material = *renderer->SharedMaterial(slot);
      Piece piece{shown.size() - 1, slot, SurfaceOf(material), Tint(material), view.Depth(centre)};
      piece.surface.marks = piece.surface.blended ? 0 : added.seenThrough;
      if (piece.surface.dissolve < 1) (piece.surface.blended ? blended : opaque).push_back(piece);
    }
  }

  const auto kind = [](const Surface& s) {
    return std::tuple(s.dissolve, s.arc, s.lit, s.texture.get(), s.marks);
  };
  std::stable_sort(opaque.begin(), opaque.end(), [&](const Piece& a, const Piece& b) {
    return std::pair(kind(a.surface), a.depth) < std::pair(kind(b.surface), b.depth);
  });
  std::stable_sort(blended.begin(), blended.end(),
                   [](const Piece& a, const Piece& b) { return a.depth > b.depth; });
}

void Models::Scratch::Reserve(size_t vertices, size_t hullSize) {
  if (marks.size() < hullSize) marks.resize(hullSize);
  placed.reserve(vertices);
  renumbered.reserve(vertices);
}

void Models::MakeRoom(Batch& first, Batch& second, Batch& outlines, Batch& seenThroughShapes) {
  // Placing a mesh or a hull takes about as long as it has vertices and triangles.
  const auto cost = [](const MeshData& mesh, int slot) {
    return mesh.vertices.size() + mesh.slots[static_cast<size_t>(slot)].size() / 3;
  };
  size_t total = 0;
  size_t hullVertices = 0;
  size_t hullIndices = 0;
  for (const Piece& piece : opaque) {
    total += cost(*shown[piece.shown].mesh, piece.slot);
    const MeshData* hull = shown[piece.shown].hull;
    if (piece.slot != 0 || !hull) continue;
    total += cost(*hull, 0);
    hullVertices += hull->vertices.size();
    hullIndices += hull->slots[0].size();
  }
  // The first share is half of it, and the second share and the outlines the other half.
  size_t firstCost = 0;
  for (secondShare = 0; secondShare < opaque.size() && 2 * firstCost < total; ++secondShare) {
    firstCost += cost(*shown[opaque[secondShare].shown].mesh, opaque[secondShare].slot);
  }
  const auto reserve = [this](Batch& batch, size_t begin, size_t end) {
    size_t vertices = 0;
    size_t indices = 0;
    for (size_t i = begin; i < end; ++i) {
      const MeshData& mesh = *shown[opaque[i].shown].mesh;
      vertices += mesh.vertices.size();
      indices += mesh.slots[static_cast<size_t>(opaque[i].slot)].size();
    }
    batch.vertices.reserve(batch.vertices.size() + vertices);
    batch.indices.reserve(batch.indices.size() + indices);
    batch.runs.reserve(batch.runs.size() + end - begin);
  };
  // The first batch takes in the second.
  reserve(first, 0, opaque.size());
  reserve(second, secondShare, opaque.size());

  size_t largestHull = 0;
  size_t mostVertices = 0;
  for (const Shown& model : shown) {
    mostVertices = std::max(mostVertices, model.mesh->vertices.size());
    if (!model.hull) continue;
    largestHull = std::max(largestHull, model.hull->vertices.size() + model.hull->slots[0].size() / 3);
    mostVertices = std::max(mostVertices, model.hull->vertices.size());
  }
  // What is seen through places hulls too, after the others.
  scratch.Reserve(mostVertices, largestHull);
  sideScratch.Reserve(mostVertices, largestHull);
  outlines.vertices.reserve(outlines.vertices.size() + hullVertices);
  outlines.indices.reserve(outlines.indices.size() + hullIndices);
  outlines.runs.reserve(outlines.runs.size() + opaque.size());

  size_t throughVertices = 0;
  size_t throughIndices = 0;
  for (const size_t index : seenThrough) {
    const Shown& model = shown[index];
    throughVertices += model.mesh->vertices.size();
    for (const std::vector<uint32_t>& slot : model.mesh->slots) throughIndices += slot.size();
    if (!model.hull) continue;
    throughVertices += model.hull->vertices.size();
    throughIndices += model.hull->slots[0].size();
  }
  seenThroughShapes.vertices.reserve(seenThroughShapes.vertices.size() + throughVertices);
  seenThroughShapes.indices.reserve(seenThroughShapes.indices.size() + throughIndices);
  seenThroughShapes.runs.reserve(seenThroughShapes.runs.size() + 1);
}

void Models::AddOpaque(Batch& batch, const View& view, Share share) {
  const bool first = share == Share::First;
  const size_t begin = first ? 0 : secondShare;
  const size_t end = first ? secondShare : opaque.size();
  for (size_t i = begin; i < end; ++i) AddPiece(batch, view, opaque[i], first ? scratch : sideScratch);
}

void Models::AddOutlines(Batch& batch, const View& view) {
  for (const Piece& piece : opaque) {
    const Shown& model = shown[piece.shown];
    if (piece.slot == 0 && piece.surface.dissolve == 0 && model.hull)
      AddOutline(batch, view, model, sideScratch);
  }
}

void Models::AddBlended(Batch& batch, const View& view) {
  for (const Piece& piece : blended) AddPiece(batch, view, piece, scratch);
}

void Models::AddSeenThrough(Batch& batch, const View& view) {
  // A run for each rank, from the highest down, so that the higher are laid over what hides them first.
  std::ranges::stable_sort(seenThrough, std::greater{},
                           [this](size_t index) { return shown[index].seenThrough; });
  for (const size_t index : seenThrough) {
    const Shown& model = shown[index];
    if (batch.runs.empty() || batch.runs.back().surface.marks != model.seenThrough)
      batch.runs.push_back(
          {{.lit = false, .blended = true, .marks = model.seenThrough}, batch.indices.size()});
    const Pose& pose = model.pose;
    std::vector<WorldVertex>& placed = scratch.placed;
    placed.clear();
    for (const Vertex& vertex : model.mesh->vertices)
      placed.push_back({.position = pose.Position(vertex), .color = model.seenThroughColor});
    const size_t firstIndex = batch.indices.size();
    for (const std::vector<uint32_t>& slot : model.mesh->slots)
      AddFacing(placed, slot, view.eye, pose.Mirrored(), batch.indices);
    Take(batch, firstIndex, placed, scratch.renumbered);

    // Its outline too, or the outline of an arm would hide the chest behind it.
    if (!model.hull) continue;
    placed.clear();
    for (const Vertex& vertex : model.hull->vertices) {
      placed.push_back({.position = pose.Position(vertex) + pose.Normal(vertex) * model.outlineWidth,
                        .color = model.seenThroughColor});
    }
    const size_t hullFirstIndex = batch.indices.size();
    AddRim(placed, model.hull->slots[0], view.eye, !pose.Mirrored(), scratch.marks, batch.indices);
    Take(batch, hullFirstIndex, placed, scratch.renumbered);
  }
}

void Models::AddPiece(Batch& batch, const View& view, const Piece& piece, Scratch& work) {
  const MeshData& mesh = *shown[piece.shown].mesh;
  const Pose& pose = shown[piece.shown].pose;
  // Without a texture to follow, the holes are laid over the model so that they move with it.
  const bool needsPattern = piece.surface.dissolve > 0 && !piece.surface.texture;

  std::vector<WorldVertex>& placed = work.placed;
  placed.clear();
  for (const Vertex& vertex : mesh.vertices) {
    WorldVertex& added =
        placed.emplace_back(piece.tint.Apply(vertex, pose.Position(vertex), pose.Normal(vertex)));
    if (needsPattern) added.uv = Vec2(vertex.position) + Vec2(0.6f, 0.8f) * vertex.position.z;
  }
  batch.Use(piece.surface);
  const size_t firstIndex = batch.indices.size();
  AddFacing(placed, mesh.slots[static_cast<size_t>(piece.slot)], view.eye, pose.Mirrored(), batch.indices);
  Take(batch, firstIndex, placed, work.renumbered);
}

void Models::AddOutline(Batch& batch, const View& view, const Shown& model, Scratch& work) {
  const Pose& pose = model.pose;
  std::vector<WorldVertex>& placed = work.placed;
  placed.clear();
  for (const Vertex& vertex : model.hull->vertices) {
    placed.push_back({.position = pose.Position(vertex) + pose.Normal(vertex) * model.outlineWidth,
                      .color = model.outlineColor});
  }
  batch.Use({.lit = false, .marks = model.seenThrough});
  const size_t firstIndex = batch.indices.size();
  AddRim(placed, model.hull->slots[0], view.eye, !pose.Mirrored(), work.marks, batch.indices);
  Take(batch, firstIndex, placed, work.renumbered);
}

}  // namespace lf::drawing
