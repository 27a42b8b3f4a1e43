#pragma once

#include <map>

#include "engine/render/drawing/batch.h"
#include "engine/render/drawing/view.h"

namespace lf::drawing {

/// Places the renderers that are not scenery, afresh for each frame.
class Models {
 public:
  void Gather(const Graphics& graphics, const View& view);
  void AddOpaque(Batch& batch, const View& view);
  /// From far to near.
  void AddBlended(Batch& batch, const View& view) const;
  /// The renderers that are seen through what stands before them, in their flat colours, in runs of
  /// their own.
  void AddSeenThrough(Batch& batch, const View& view) const;

 private:
  struct Piece {
    const MeshRenderer* renderer;
    int slot;
    Surface surface;
    float depth;
  };

  static void AddPiece(Batch& batch, const View& view, const Piece& piece);
  void AddOutline(Batch& batch, const View& view, const MeshRenderer& renderer);

  std::vector<Piece> opaque;
  std::vector<Piece> blended;
  std::vector<const MeshRenderer*> seenThrough;
  std::map<MeshPtr, MeshData> hulls;
};

}  // namespace lf::drawing
