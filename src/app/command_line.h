#pragma once

#include <functional>

#include "app/game.h"

namespace CLI {
class App;
}

namespace lf {

/// Adds the options that every program which runs the game takes: data folder, seed, size and scene.
void AddGameOptions(CLI::App& app, GameOptions& options);

/// Parses the command line and gives the exit status of `run`. A fault gets one line on standard error,
/// and status 2 if it is a bad option or a bad data file, or else 1.
int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& run);

}  // namespace lf
