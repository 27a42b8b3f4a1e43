/*
 * Looks a ground map up under a key made from what it is painted from, and paints and stores it
 * when none is found or the bytes do not unpack. An empty folder skips both the key and the store.
 */
#include "engine/render/drawing/ground_bake.h"

#include <optional>
#include <utility>

#include "platform/bake_store.h"

namespace lf::drawing {

GroundMap BakedGroundMap(const std::filesystem::path& bakeFolder, const Scenery& scenery,
                         const Lighting& lighting, const std::vector<GroundLight*>& lights) {
  if (bakeFolder.empty()) return PaintGroundMap(scenery, lighting, lights);
  const BakeStore store(bakeFolder, "ground");
  const uint64_t key = GroundMapKey(scenery, lighting, lights);
  if (auto kept = store.Find(key)) {
    if (std::optional<GroundMap> map = Unpacked(std::move(*kept))) return std::move(*map);
  }
  GroundMap map = PaintGroundMap(scenery, lighting, lights);
  store.Keep(key, Packed(map));
  return map;
}

}  // namespace lf::drawing
