#include "engine/render/drawing/readying.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "engine/render/mesh_renderer.h"
#include "engine/threads/thread_pool.h"

namespace lf::drawing {
namespace {

/// A guard who walks in wakes a few renderers; a scene wakes hundreds.
constexpr uint64_t kFewestForAScene = 64;

}  // namespace

void Readying::Ready(const Graphics& graphics, const Gpu& gpu) {
  const uint64_t now = graphics.RenderersWoken();
  if (now - std::exchange(woken, now) < kFewestForAScene) return;

  // Meshes go first, since the largest, the building's, take longest; the textures fill in beside them.
  std::vector<std::function<void()>> tasks;
  std::unordered_set<const Mesh*> meshes;
  std::vector<const Texture*> textures;
  for (const MeshRenderer* renderer : graphics.All<MeshRenderer>()) {
    if (!renderer->mesh) continue;
    const Mesh* mesh = renderer->mesh.get();
    if (!mesh->Built() && meshes.insert(mesh).second) tasks.emplace_back([mesh] { mesh->Data(); });
    for (int slot = 0; slot < renderer->MaterialSlots(); ++slot) {
      for (const Texture* texture : renderer->SharedMaterial(slot)->Textures()) {
        if (texture->WaitsForPainter() && gpu.WouldSend(*texture)) textures.push_back(texture);
      }
    }
  }
  std::ranges::sort(textures);
  textures.erase(std::ranges::unique(textures).begin(), textures.end());
  std::ranges::sort(textures, std::greater{}, [](const Texture* t) { return t->Width() * t->Height(); });
  for (const Texture* texture : textures) tasks.emplace_back([texture] { texture->Pixels(); });
  if (tasks.size() > 1) Helpers().ForEach("ready scene", tasks.size(), [&](size_t i) { tasks[i](); });
}

}  // namespace lf::drawing
