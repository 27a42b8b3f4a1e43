#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "engine/engine.h"
#include "platform/platform.h"
#include "publisher/local_publisher.h"
#include "support/fake_screens.h"

namespace lf {

/// An engine with an empty world, for tests that build a small scene of their own.
class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    world.Provide<Publisher>(publisher);
    engine.deliverCallbacks = [this] { publisher.DeliverCallbacks(); };
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(kFixedStep);
  }
  void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / kFixedStep))); }

  TemporaryFolder dataFolder;
  Platform platform{{.dataFolder = dataFolder.Path()}};
  Preferences& prefs = platform.prefs;
  SaveStore& saves = platform.saves;
  Input& input = platform.input;
  FakeScreens screens;
  LocalPublisher publisher{platform.files, screens};
  Engine engine{platform, 1};
  World& world = engine.world;
};

}  // namespace lf
