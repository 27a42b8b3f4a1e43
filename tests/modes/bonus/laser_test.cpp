#include "engine/render/line_renderer.h"
#include "modes/bonus/security.h"
#include "support/engine_test.h"

namespace lf {
namespace {

using LaserCycle = EngineTest;

// Off for the delay, then on and off in turn, in game time; a beam that nothing cuts catches no one.
TEST_F(LaserCycle, WaitsItsDelayAndThenSwitchesOnAndOffRoundAndRound) {
  Object& beam = world.Create("Beam");
  beam.Add<LineRenderer>().points = {{}, {}};
  auto& laser = beam.Add<LaserDetector>();
  laser.point = beam.AddChild("Point");
  laser.startDelay = 1;
  laser.upTime = 2;
  laser.downTime = 3;
  const struct {
    float at;
    bool enabled;
  } moments[] = {{0.5f, false}, {1.1f, true}, {2.9f, true}, {3.1f, false},
                 {5.9f, false}, {6.1f, true}, {7.9f, true}, {8.1f, false}};
  float now = 0;
  for (const auto& [at, enabled] : moments) {
    Run(at - now);
    now = at;
    EXPECT_EQ(laser.enabled, enabled) << "at " << at << " s";
  }
}

}  // namespace
}  // namespace lf
