/*
 * Reads the command line into settings and has a Workshop lay out a map, which happens while it is
 * constructed. The window, the picture and the map file then work from that one generator.
 * Settings that give no map throw from the constructor, before a file is written.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <random>
#include <utility>

#include "app/command_line.h"
#include "app/display.h"
#include "platform/cores.h"
#include "platform/log.h"
#include "tools/generator_scene.h"

namespace lf {
namespace {

constexpr glm::ivec2 kViewSize{900, 960};

/// An engine whose only scene is the generator's.
class Workshop {
 public:
  /// Throws if the settings give no map.
  explicit Workshop(const GeneratorSettings& firstSettings) : settings(firstSettings) {
    platform.input.SetScreen(kViewSize);
    // Runs whenever the scene is loaded: the first time with the seed given, later with 0.
    engine.scenes.Register(0, [this](World& world) {
      generator = BuildGeneratorScene(world, settings);
      // From now on Space draws a new seed.
      settings.seed = 0;
    });
    engine.scenes.Load(0);
    engine.scenes.LoadPending();
    // The scene must have been built by now, as its callback is what sets generator.
    if (!generator->failure.empty()) throw CLI::ValidationError(generator->failure);
  }

  void WriteMap(const std::filesystem::path& file) const {
    // Flushing here brings out a late write error, such as a full disk, while the stream can still
    // be tested.
    if (!(std::ofstream(file) << MapFileText(*generator) << std::flush)) {
      throw std::runtime_error(file.string() + ": cannot be written");
    }
  }

  Bitmap Picture() {
    Display display({.size = kViewSize, .offscreen = true});
    engine.Step(kFixedStep, [&](const auto& arrangeLabels) { display.Draw(engine.world, arrangeLabels); });
    return display.renderer.ReadPixels();
  }

  void Show() {
    Display display({.size = kViewSize, .title = "Lightfinger maps: press Space for another"});
    // The first frame has no measured length yet, so it takes the fixed step.
    for (float seconds = kFixedStep; !display.window.Closed();) {
      display.window.Poll(platform.input);
      // While minimised the loop goes on polling, but steps and presents nothing.
      if (display.window.Minimised()) continue;
      engine.Step(seconds, [&](const auto& arrangeLabels) { display.Draw(engine.world, arrangeLabels); });
      // Exchanging empties the text, so a seed that gives no map is reported once and not in every
      // frame.
      if (!generator->failure.empty()) LogWarning("{}", std::exchange(generator->failure, ""));
      seconds = display.window.Present(engine.world.targetFrameRate);
    }
  }

 private:
  // The order of these members matters: platform needs the path of scratch, and engine needs
  // platform. Destruction runs the other way round.
  GeneratorSettings settings;
  TemporaryFolder scratch;
  Platform platform{{.dataFolder = scratch.Path()}};
  Engine engine{platform, std::random_device()()};
  Ref<LevelGenerator> generator;
};

void AddSizeOption(CLI::App& app, const char* name, Vec2& size, std::string_view meaning) {
  // Keeps a reference, so size must outlive the parsing. An argument of 30x50 arrives as the pair
  // 30 and 50.
  const auto take = [&size](const std::pair<int, int>& cells) { size = {cells.first, cells.second}; };
  app.add_option_function<std::pair<int, int>>(name, take, fmt::format("{} ({}x{})", meaning, size.x, size.y))
      ->delimiter('x')
      ->type_name("WxH");
}

}  // namespace
}  // namespace lf

int main(int argc, char** argv) {
  lf::UseOneHeap();
  lf::GeneratorSettings settings;
  std::string out;
  std::string preview;

  CLI::App app("Lays out a building for Lightfinger, and shows it in a window unless a file is named",
               "mapgen");
  app.add_option("--seed", settings.seed, "The same seed gives the same map; 0 draws one and prints it");
  app.add_option("--out", out, "Writes a map file, for you to complete")->type_name("MAP.json");
  app.add_option("--preview", preview, "Writes a picture")->type_name("FILE.png");
  lf::AddSizeOption(app, "--size", settings.size, "The grid's columns and rows");
  app.add_option("--rooms", settings.roomCount, fmt::format("How many rooms ({})", settings.roomCount));
  lf::AddSizeOption(app, "--min-room", settings.minRoomSize, "The smallest room");
  lf::AddSizeOption(app, "--max-room", settings.maxRoomSize, "The largest room");

  return lf::RunProgram(app, argc, argv, [&] {
    lf::Workshop workshop(settings);
    // The window opens only if no file is named. Both files may be named, and then hold the same
    // map.
    if (out.empty() && preview.empty()) workshop.Show();
    if (!preview.empty()) workshop.Picture().SavePng(preview);
    if (!out.empty()) workshop.WriteMap(out);
    return EXIT_SUCCESS;
  });
}
