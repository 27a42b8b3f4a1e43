#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "engine/engine.h"

namespace lf {

/// An engine with an empty world, for tests that build a small scene of their own.
class EngineTest : public testing::Test {
 protected:
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(kFixedStep);
  }
  void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / kFixedStep))); }

  Engine engine{1};
  World& world = engine.world;
};

}  // namespace lf
