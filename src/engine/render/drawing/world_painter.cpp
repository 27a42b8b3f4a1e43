#include "engine/render/drawing/world_painter.h"

#include <utility>

#include "engine/render/drawing/ground_bake.h"
#include "engine/render/drawing/models.h"
#include "engine/render/drawing/passes.h"
#include "engine/render/drawing/readying.h"
#include "engine/render/drawing/sprites.h"
#include "engine/threads/thread_pool.h"

namespace lf::drawing {
namespace {

/// Everything that the ground map is painted from, but for the scenery.
std::vector<Vec4> GroundInputs(const Lighting& lighting, const std::vector<GroundLight*>& lights) {
  const auto channels = [](Color color) { return Vec4(color.r, color.g, color.b, color.a); };
  std::vector<Vec4> inputs{Vec4(lighting.keyDirection, 0), channels(lighting.ambient)};
  for (const GroundLight* light : lights) {
    const Vec3 position = light->object().Position();
    inputs.insert(inputs.end(), {Vec4(position.x, position.z, light->reach), channels(light->color)});
  }
  return inputs;
}

}  // namespace

class WorldPainter::State {
 public:
  explicit State(Gpu& gpu) : gpu(gpu), passes(gpu) {}

  void Draw(const Graphics& graphics, const Alongside& alongside) {
    const Camera* camera = graphics.MainCamera();
    Passes::Clear(graphics.screenSize, camera ? camera->background : kBlack);
    if (!camera) {
      for (const auto& step : {alongside.first, alongside.whileGathering, alongside.collect}) {
        if (step) step();
      }
      if (alongside.meanwhile) alongside.meanwhile();
      return;
    }
    view = View(*camera, graphics.screenSize);
    const Lighting& lighting =
        graphics.All<Lighting>().empty() ? usualLighting : *graphics.All<Lighting>().back();
    passes.Begin(view, lighting);

    readying.Ready(graphics, gpu);
    // The building is culled for the view, and the labels arranged, on helpers while the figures are
    // gathered. The figures and their outlines are then placed on two helpers while the building is sent:
    // one places the first share of the figures and the flat shapes of what is seen through, the other the
    // outlines and the second share, so that both end at about the same time. The tasks are waited for when
    // they go, should anything here throw, so that none outlives what it works on.
    ThreadPool& helpers = Helpers();
    bool culled = false;
    const bool sceneryChanged = scenery.Refresh(graphics);
    if (alongside.first) alongside.first();
    ThreadPool::Task culling =
        helpers.Start("cull building", [this, &culled] { culled = scenery.Cull(view); });
    ThreadPool::Task besideGathering;
    if (alongside.whileGathering) besideGathering = helpers.Start("arrange labels", alongside.whileGathering);
    models.Gather(graphics, view);
    moving.Clear();
    movingSecond.Clear();
    seenThrough.Clear();
    outlines.Clear();
    models.MakeRoom(moving, movingSecond, outlines, seenThrough);
    culling.Wait();
    besideGathering.Wait();
    ThreadPool::Task placingFirst = helpers.Start("place figures", [this] {
      models.AddOpaque(moving, view, Models::Share::First);
      models.AddSeenThrough(seenThrough, view);
    });
    ThreadPool::Task placingSecond = helpers.Start("place outlines", [this] {
      models.AddOutlines(outlines, view);
      models.AddOpaque(movingSecond, view, Models::Share::Second);
    });
    SendScenery(graphics, lighting, sceneryChanged, culled);
    passes.DrawScenery(scenery.Drawn(), graphics.isolation.alone);
    if (alongside.collect) alongside.collect();
    placingFirst.Wait();
    placingSecond.Wait();
    moving.Append(movingSecond);
    const auto [opaqueRuns, seenThroughRuns] = PrepareModels(graphics);
    ThreadPool::Task besideModels;
    if (alongside.meanwhile) besideModels = helpers.Start("lay out ui", alongside.meanwhile);
    passes.DrawOpaqueModels(moving, opaqueRuns, outlines);
    passes.DrawBlendedModels(moving, opaqueRuns, seenThroughRuns);
    besideModels.Wait();
  }

 private:
  /// Sends what has changed of the building and its ground map.
  void SendScenery(const Graphics& graphics, const Lighting& lighting, bool changed, bool culled) {
    passes.SendScenery(scenery.Drawn(), changed, culled);
    const std::vector<GroundLight*>& lights = graphics.All<GroundLight>();
    std::vector<Vec4> inputs = GroundInputs(lighting, lights);
    if (!changed && inputs == groundInputs) return;
    groundInputs = std::move(inputs);
    passes.SendGround(BakedGroundMap(graphics.bakeFolder, scenery, lighting, lights));
  }

  /// Adds what follows the opaque models to the batch, and sends it and the outlines. Returns how many of
  /// the batch's runs are opaque, and where the blended ones that follow them end: the shapes of what is
  /// seen through the rest come last.
  std::pair<size_t, size_t> PrepareModels(const Graphics& graphics) {
    const size_t opaqueRuns = moving.runs.size();
    const bool everything = !graphics.isolation.alone;
    if (everything) AddBlobShadows(moving, graphics, view);
    models.AddBlended(moving, view);
    if (everything) AddLines(moving, graphics, view);
    if (everything) AddParticles(moving, graphics, view);
    const size_t seenThroughRuns = moving.runs.size();
    moving.Append(seenThrough, /*apart=*/true);
    passes.SendModels(moving, outlines);
    return {opaqueRuns, seenThroughRuns};
  }

  Gpu& gpu;
  Passes passes;
  View view;
  Lighting usualLighting;
  std::vector<Vec4> groundInputs;

  Scenery scenery;
  Readying readying;
  Models models;
  Batch moving;
  /// The opaque pieces of the second share, and the flat shapes of what is seen through, which join
  /// `moving` once placed.
  Batch movingSecond;
  Batch seenThrough;
  Batch outlines;
};

WorldPainter::WorldPainter(Gpu& gpu) : state(std::make_unique<State>(gpu)) {}

WorldPainter::~WorldPainter() = default;

void WorldPainter::Draw(const World& world, const Alongside& alongside) {
  state->Draw(world.Service<Graphics>(), alongside);
}

}  // namespace lf::drawing
