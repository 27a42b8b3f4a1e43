#include "engine/engine.h"

namespace lf {

Engine::Engine(uint64_t seed) : world(seed) {
  world.Provide(scenes);
  world.Provide(animation);
  world.Provide(graphics);
}

Engine::~Engine() { world.Clear(); }

void Engine::Step(float realSeconds, const std::function<void()>& draw) {
  world.BeginFrame(realSeconds);
  if (deliverCallbacks) deliverCallbacks();

  world.StartPending();

  while (world.TakeFixedStep()) {
  }

  world.RunFrameSteps();
  world.ResumeSequences();
  // What this frame spawned is about to be drawn, so it has to be set up first.
  world.StartPending();

  animation.Advance(world.DeltaTime(), world.RealDeltaTime());
  world.RunAfterFrameSteps();
  graphics.MoveCameras();

  if (draw) draw();
  world.ResumeEndOfFrameSequences();

  world.DestroyPending();
  scenes.LoadPending();
}

}  // namespace lf
