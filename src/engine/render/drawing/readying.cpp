#include "engine/render/drawing/readying.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "engine/render/mesh_renderer.h"

namespace lf::drawing {
namespace {

/// A guard who walks in wakes a few renderers; a scene wakes hundreds.
constexpr uint64_t kFewestForAScene = 64;
constexpr size_t kMostThreads = 4;

/// Runs the tasks, taken in their order, on this thread and a few others, and throws the first fault.
void RunTogether(std::vector<std::function<void()>>& tasks) {
  std::atomic<size_t> next = 0;
  std::mutex faultMutex;
  std::exception_ptr fault;
  const auto serve = [&] {
    for (size_t task = next++; task < tasks.size(); task = next++) {
      try {
        tasks[task]();
      } catch (...) {
        const std::scoped_lock lock(faultMutex);
        if (!fault) fault = std::current_exception();
      }
    }
  };
  const size_t helpers = std::min(
      {tasks.size() - 1, kMostThreads - 1, size_t{std::max(std::thread::hardware_concurrency(), 2u) - 1}});
  {
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(serve);
    serve();
  }
  if (fault) std::rethrow_exception(fault);
}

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
  if (tasks.size() > 1) RunTogether(tasks);
}

}  // namespace lf::drawing
