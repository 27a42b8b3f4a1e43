/*
 * Paints the icon once for each size and saves it where an icon theme expects it: side 48 and the
 * name "game" give THEME/48x48/apps/game.png. Painting at each size avoids scaling one picture.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <filesystem>

#include "app/command_line.h"
#include "content/textures/app_icon.h"
#include "platform/cores.h"

// The sizes at which desktops look for an application's icon.
constexpr int kSides[] = {16, 24, 32, 48, 64, 128, 256, 512};

int main(int argc, char** argv) {
  lf::UseOneHeap();
  std::filesystem::path theme;
  std::string name;
  CLI::App app("Paints the game's icon at every usual size, into the folders of an icon theme", "appicons");
  app.add_option("theme", theme, "The theme's folder, which gets SIZExSIZE/apps/NAME.png")->required();
  app.add_option("name", name, "The icon's name")->required();
  return lf::RunProgram(app, argc, argv, [&] {
    for (const int side : kSides) {
      const std::filesystem::path folder = theme / fmt::format("{0}x{0}", side) / "apps";
      // Makes missing parent folders too, and accepts those that exist, so the tool can be run
      // again.
      std::filesystem::create_directories(folder);
      lf::PaintAppIcon(side).SavePng(folder / (name + ".png"));
    }
    return EXIT_SUCCESS;
  });
}
