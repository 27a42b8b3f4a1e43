#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawing/batch.h"
#include "engine/render/drawing/view.h"

namespace lf::drawing {

/// All static renderers of a world, merged.
class Scenery {
 public:
  struct Triangle {
    Vec4 plane;
    Vec3 centre;
    float radius;
    std::array<uint32_t, 3> corners;
    uint8_t layer;
    bool castsShadow;
  };

  /// The triangles of one texture. The ground is kept apart, to be drawn after what hides it.
  struct Group {
    TexturePtr texture;
    bool ground = false;
    std::vector<Triangle> triangles;
  };

  /// Whether `renderer` is drawn as scenery. What is see-through has to be sorted, so it is not.
  static bool Takes(const MeshRenderer& renderer);

  /// Merges them afresh, and returns true, if any has changed since the last call.
  bool Refresh(const Graphics& graphics);
  /// Lists the triangles that show from near `view`. Returns false if the last list still does.
  bool Cull(const View& view);

  const Batch& Drawn() const { return batch; }
  const std::vector<Group>& Groups() const { return groups; }

 private:
  void Add(const MeshRenderer& renderer, int slot);
  Group& GroupFor(const TexturePtr& texture, bool ground);

  uint64_t signature = 0;
  /// Held, so that no new mesh can take the address of one that the signature counts.
  std::vector<MeshPtr> meshes;
  std::vector<Group> groups;
  Batch batch;
  std::optional<View> culledFor;
};

}  // namespace lf::drawing
