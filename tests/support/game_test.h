#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "playtest/session.h"

namespace lf {

/// The whole game on an empty data folder. Write the save that the test needs, then `Start` a scene.
class GameTest : public testing::Test {
 protected:
  /// Loads the scene and runs its first frame.
  void Start(SceneId scene) {
    game().Start(scene);
    session->Step();
  }

  /// Quits, and runs the program again on the same data folder.
  void Restart(SceneId scene) {
    const DateTime now = game().platform.clock.Now();
    session.emplace(options);
    game().platform.clock.Set(now);
    Start(scene);
  }

  Game& game() { return session->game; }
  World& world() { return session->world; }
  Preferences& prefs() { return game().platform.prefs; }
  SaveStore& saves() { return game().platform.saves; }
  SceneId ActiveScene() { return static_cast<SceneId>(game().engine.scenes.ActiveIndex()); }

  TemporaryFolder dataFolder;
  GameOptions options{.platform = {dataFolder.Path()}, .debug = true};
  std::optional<Session> session{std::in_place, options};
};

}  // namespace lf
