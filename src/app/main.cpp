/*
 * Starts the program: it sets the defaults, lets the command line override them, and plays until
 * the window closes or the process is told to end. The shipped data and the data folder are
 * checked before a window opens. The loop then polls input, passes on focus and pause, steps the
 * game and presents the frame, whose duration feeds the next step.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "app/command_line.h"
#include "app/display.h"
#include "app/shipped_data.h"
#include "content/textures/app_icon.h"
#include "platform/cores.h"
#include "platform/culture.h"
#include "platform/platform_error.h"
#include "platform/user_folder.h"

namespace lf {
namespace {

// A signal handler may write little more than this type, so it sets the flag and the loop does the
// rest.
volatile std::sig_atomic_t terminated = 0;

int Play(GameOptions options, std::string_view network) {
  const CultureScope culture(Culture::OfDevice());
  CheckShippedData();
  if (options.platform.dataFolder.empty()) options.platform.dataFolder = UserFolder::Usual();
  options.bakeFolder = UserFolder::Cache();
  // Started again from the desktop's menu, where nothing would show the line below.
  if (UserFolder::InUse(options.platform.dataFolder)) {
    ShowMessage("Lightfinger is already open.");
    throw FolderInUse(
        fmt::format("another copy of the game is using {}", options.platform.dataFolder.string()));
  }

  Display display({.size = options.size});
  Window& window = display.window;
  const Bitmap icon = PaintAppIcon();
  window.SetIcon(icon.Width(), icon.Bytes());
  // The window may not get the size asked for, so the game takes the real one. The display is also
  // declared before the game and therefore outlives it.
  options.size = window.PixelSize();

  Game game(options);
  if (network != "auto") game.platform.network.forced = network == "on";
  game.Start(options.scene);

  // Being told to end, as at a logout, is closing the window: the game saves and ends well.
  std::signal(SIGTERM, [](int) { terminated = 1; });
  World& world = game.engine.world;
  // The first frame has no measured duration and takes the fixed step.
  for (float seconds = kFixedStep; !window.Closed() && terminated == 0;) {
    window.Poll(game.platform.input);
    game.SetFocus(window.Focused());
    game.SetPaused(window.Minimised());
    // Skips the step, which is not allowed while paused.
    if (window.Minimised()) continue;
    game.Step(seconds, [&](const auto& arrangeLabels) { display.Draw(world, arrangeLabels); });
    seconds = window.Present(world.targetFrameRate);
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace lf

int main(int argc, char** argv) {
  lf::UseOneHeap();
  // A random seed unless the command line gives one.
  lf::GameOptions options{.platform = {.audio = lf::AudioDriver::SoundCard, .realDevice = true},
                          .seed = std::random_device()()};
  std::string network = "auto";

  CLI::App app("Lightfinger, a heist game for one finger", "lightfinger");
  lf::AddGameOptions(app, options);
  app.add_option("--network", network, "Whether the game counts as online (auto)")
      ->check(CLI::IsMember({"auto", "on", "off"}));
  app.add_flag("--debug", options.debug, "Lets F1 open the debug screen")->disable_flag_override();
  return lf::RunProgram(app, argc, argv, [&] { return lf::Play(options, network); });
}
