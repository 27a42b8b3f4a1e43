/*
 * Wires the platform, the engine and the publisher into one game and passes frames, focus and
 * pauses on to them. Construction resets the process state and mends the save before a scene can
 * read it. After that, a scene is started and frames are stepped until the destructor pauses the
 * game and clears the world.
 */
#include "app/game.h"

#include "platform/bake_store.h"

#include <utility>

#include "content/scenes/hideout_scene.h"
#include "content/scenes/register_scenes.h"
#include "frame/game_progress_debugger.h"
#include "frame/layers.h"
#include "frame/process_state.h"
#include "frame/progress.h"

namespace lf {

Game::Game(const GameOptions& options)
    : platform(options.platform),
      engine(platform, options.seed),
      screens(MakePublisherScreens(engine.world)),
      publisher(platform.files, *screens),
      debug(options.debug) {
  ResetProcessState();
  if (!options.bakeFolder.empty()) BakeStore::Tidy(options.bakeFolder);
  MendProgress(platform.prefs, platform.saves);
  platform.input.SetScreen(options.size);
  engine.graphics.screenSize = options.size;
  engine.navigation.bakeFolder = options.bakeFolder;
  engine.graphics.bakeFolder = options.bakeFolder;
  engine.world.Provide<Publisher>(publisher);
  engine.deliverCallbacks = [this] { publisher.DeliverCallbacks(); };
  layers::SetWhichMeet(engine.physics);
  RegisterScenes(engine.scenes);
  publisher.AddDebugPage(std::make_unique<GameProgressCustomDebugger>(engine.world));
  if (options.townMap) AddABSwitch(engine.world, ABTesting::ABVersions::withMapsAndGameModes);
}

Game::~Game() {
  // A game that is closed is paused first, as on a phone, which is when some components save.
  SetPaused(true);
  // Cleared here, while the publisher that the world was given still exists. Members are destroyed
  // only after this body.
  engine.world.Clear();
}

void Game::Start(SceneId scene) {
  engine.scenes.Load(scene);
  engine.scenes.LoadPending();
}

void Game::Step(float realSeconds, const Engine::DrawFrame& draw) {
  // A save that turns up late is mended like the first one, and play starts over in the hideout so
  // that the scene is built from it.
  if (platform.TakeLateSave()) {
    platform.files.ReportReadLate();
    MendProgress(platform.prefs, platform.saves);
    Start(SceneId::Hideout);
  }
  for (const std::string& notice : platform.files.TakeNotices()) screens->ShowNotice(notice);
  engine.Step(realSeconds, draw);
  if (debug && platform.input.KeyPressed(Key::F1)) publisher.OpenDebugScreen();
}

void Game::SetFocus(bool on) {
  // The exchange returns the old state, so callers can report the focus every frame and only a
  // change has an effect.
  if (std::exchange(focused, on) == on) return;
  if (!on) platform.input.Lift();
  engine.world.ReportFocus(on);
}

void Game::SetPaused(bool on) {
  if (std::exchange(paused, on) == on) return;
  engine.world.ReportPause(on);
  platform.audioOut.SetPaused(on);
  platform.EndFrame();
}

}  // namespace lf
