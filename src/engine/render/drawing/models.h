#pragma once

#include <array>
#include <map>

#include "engine/render/drawing/batch.h"
#include "engine/render/drawing/view.h"
#include "engine/render/mesh_renderer.h"

namespace lf::drawing {

/// Where each part of a renderer's mesh is in the world.
class Pose {
 public:
  explicit Pose(const MeshRenderer& renderer);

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

/// Places the renderers that are not scenery, afresh for each frame. Only `Gather` reads the world: what
/// it found is placed later, and the opaque part of it may be placed on other threads meanwhile.
class Models {
 public:
  void Gather(const Graphics& graphics, const View& view);
  /// Which of two threads places a part of the opaque pieces. The second also places the outlines, so
  /// its part is the smaller one.
  enum class Share { First, Second };

  /// Shares out the opaque pieces, and makes room in the batches for what `AddOpaque`, `AddOutlines` and
  /// `AddSeenThrough` add to them, so that the threads that run them take no memory of their own. The
  /// second share's batch is appended to the first's once both are placed.
  void MakeRoom(Batch& first, Batch& second, Batch& outlines, Batch& seenThroughShapes);
  /// The opaque pieces of one share. Each share, and the outlines with the second, may be placed at once
  /// on a thread of its own.
  void AddOpaque(Batch& batch, const View& view, Share share);
  /// The outlines of the opaque models, which are drawn after them.
  void AddOutlines(Batch& batch, const View& view);
  /// From far to near.
  void AddBlended(Batch& batch, const View& view);
  /// The renderers that are seen through what stands before them, in their flat colours, in runs of
  /// their own.
  void AddSeenThrough(Batch& batch, const View& view);

 private:
  /// A renderer that is drawn, and what it is drawn with.
  struct Shown {
    const MeshData* mesh;
    Pose pose;
    /// Null for a renderer that is not outlined.
    const MeshData* hull = nullptr;
    float outlineWidth = 0;
    glm::u8vec4 outlineColor{0};
    /// The rank it is seen through with, or 0.
    uint8_t seenThrough = 0;
    glm::u8vec4 seenThroughColor{0};
  };

  struct Piece {
    size_t shown;
    int slot;
    Surface surface;
    Tint tint;
    float depth;
  };

  /// Room for the work of placing the largest mesh or hull, made before the placing starts.
  struct Scratch {
    std::vector<uint8_t> marks;
    std::vector<WorldVertex> placed;
    std::vector<uint32_t> renumbered;

    void Reserve(size_t vertices, size_t hullSize);
  };

  void AddPiece(Batch& batch, const View& view, const Piece& piece, Scratch& work);
  static void AddOutline(Batch& batch, const View& view, const Shown& shown, Scratch& work);

  std::vector<Shown> shown;
  std::vector<Piece> opaque;
  std::vector<Piece> blended;
  /// Of `shown`.
  std::vector<size_t> seenThrough;
  std::map<MeshPtr, MeshData> hulls;
  /// Where the second share of `opaque` starts.
  size_t secondShare = 0;
  /// For the first share, and for what is placed after both.
  Scratch scratch;
  /// For the second share and the outlines, which are placed beside the first.
  Scratch sideScratch;
};

}  // namespace lf::drawing
