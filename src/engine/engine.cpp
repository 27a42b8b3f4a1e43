#include "engine/engine.h"

#include "platform/platform.h"

namespace lf {

Engine::Engine(Platform& platform, uint64_t seed)
    : platform(platform), audio(platform.audioOut), world(seed), widgets(world, platform.input) {
  world.Provide(platform.files);
  world.Provide(platform.prefs);
  world.Provide(platform.saves);
  world.Provide(platform.input);
  world.Provide(platform.clock);
  world.Provide(platform.haptics);
  world.Provide(platform.network);
  world.Provide(platform.review);
  world.Provide(audio);
  world.Provide(scenes);
  world.Provide(physics);
  world.Provide(navigation);
  world.Provide(animation);
  world.Provide(graphics);
  world.Provide(widgets);
}

Engine::~Engine() { world.Clear(); }

void Engine::Step(float realSeconds, const DrawFrame& draw) {
  platform.BeginFrame(realSeconds);
  graphics.screenSize = platform.input.ScreenSize();
  world.BeginFrame(realSeconds);
  widgets.Update();
  if (deliverCallbacks) deliverCallbacks();

  world.StartPending();

  while (world.TakeFixedStep()) physics.Step();
  physics.Interpolate(world.FixedStepFraction());

  navigation.MoveAgents(world.DeltaTime());
  world.RunFrameSteps();
  world.ResumeSequences();
  // What this frame spawned is about to be drawn, so it has to be set up first.
  world.StartPending();

  animation.Advance(world.DeltaTime(), world.RealDeltaTime());
  world.RunAfterFrameSteps();
  graphics.MoveCameras();
  audio.Step(world.RealDeltaTime());

  // Laying out the labels changes nothing but where they show, so the drawing may take it in steps beside
  // its own work, where it costs the frame little.
  CrowdSteps::State labels = widgets.ArrangingSteps(world.RealDeltaTime());
  const CrowdSteps arrangeLabels(labels);
  if (draw) draw(arrangeLabels);
  if (!arrangeLabels.Applied()) arrangeLabels();
  world.ResumeEndOfFrameSequences();

  world.DestroyPending();
  platform.EndFrame();
  scenes.LoadPending();
}

}  // namespace lf
