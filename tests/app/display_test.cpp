#include "app/display.h"

#include <GLES3/gl3.h>

#include <string_view>

#include "content/prefabs/stage.h"
#include "support/engine_test.h"

namespace lf {
namespace {

class DisplayTest : public EngineTest {
 protected:
  DisplayTest() { AddMainCamera(world); }

  void Draw() {
    engine.Step(kFixedStep, [&](const auto& arrangeLabels) { display.Draw(world, arrangeLabels); });
  }

  Display display{{.offscreen = true}};
};

TEST_F(DisplayTest, ALateFrameIsShownJustBeforeTheNextIsDrawnAndOneOnTimeAtOnce) {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // A GPU goes on drawing by itself, so its frames are always shown at once.
  const bool software = name.starts_with("llvmpipe") || name.starts_with("softpipe");

  Draw();
  display.window.Present(Window::kUnpaced);
  EXPECT_EQ(display.window.FramePending(), software);
  Draw();
  EXPECT_FALSE(display.window.FramePending());
  display.window.Present(Window::kUnpaced);
  EXPECT_EQ(display.window.FramePending(), software);

  // Ten frames a second leave time to spare.
  constexpr int kSlowRate = 10;
  Draw();
  display.window.Present(kSlowRate);
  EXPECT_FALSE(display.window.FramePending());
}

}  // namespace
}  // namespace lf
