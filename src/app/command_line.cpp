/*
 * Turns command line text into game options and runs the program under one set of fault handlers.
 * Each option has a parser that either returns a value or throws a validation error, which
 * surfaces while the command line is parsed. The run starts after parsing has succeeded, so it
 * sees complete options.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <csignal>

#include "platform/game_data.h"

namespace lf {
namespace {

constexpr int kBadInputStatus = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

constexpr std::array kSceneNames = {"hideout", "heist", "tutorial", "bonus", "town-map", "raft", "dots"};
// Matched with the names by index, so both arrays must keep the same order and length. The town
// map has no scene of its own and shares the hideout's.
constexpr std::array kScenes = {SceneId::Hideout, SceneId::Heist, SceneId::Tutorial, SceneId::Bonus,
                                SceneId::Hideout, SceneId::Raft,  SceneId::Dots};

SceneId ParseScene(const std::string& name) {
  const auto* found = std::ranges::find(kSceneNames, name);
  if (found == kSceneNames.end()) {
    throw CLI::ValidationError("--scene",
                               fmt::format("\"{}\" is not one of {}", name, fmt::join(kSceneNames, ", ")));
  }
  return kScenes.at(found - kSceneNames.begin());
}

/// Digits alone, or 0.
int ParseSide(std::string_view text) {
  int side = 0;
  const auto [stop, error] = std::from_chars(text.begin(), text.end(), side);
  // Text must be used up to its end: "96a" stops at the letter and gives 0, which is below the
  // smallest side.
  return error == std::errc() && stop == text.end() ? side : 0;
}

glm::ivec2 ParseSize(std::string_view text) {
  const size_t cross = text.find('x');
  const int width = ParseSide(text.substr(0, cross));
  // "540x960" splits into 540 and 960. Without a cross the height is 0, and in "540x960x2" the
  // rest "960x2" also reads as 0, so both are refused.
  const int height = cross == std::string_view::npos ? 0 : ParseSide(text.substr(cross + 1));
  if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
    throw CLI::ValidationError("--size", fmt::format("\"{}\" is not WxH with sides from {} to {}", text,
                                                     kSmallestSide, kLargestSide));
  }
  return {width, height};
}

uint64_t ParseSeed(std::string_view text) {
  uint64_t seed = 0;
  const auto [stop, error] = std::from_chars(text.begin(), text.end(), seed);
  // A minus sign, trailing text or a number beyond 64 bits ends up here.
  if (error != std::errc() || stop != text.end()) {
    throw CLI::ValidationError("--seed", fmt::format("\"{}\" is not a whole number from 0 up", text));
  }
  return seed;
}

std::filesystem::path ParseFolder(const std::string& text) {
  std::error_code ignored;
  // A path that does not exist yet is accepted. The error code overloads keep a failed lookup from
  // throwing.
  if (text.empty() ||
      (std::filesystem::exists(text, ignored) && !std::filesystem::is_directory(text, ignored))) {
    throw CLI::ValidationError("--data-dir", fmt::format("\"{}\" is not a folder", text));
  }
  return text;
}

}  // namespace

void AddGameOptions(CLI::App& app, GameOptions& options) {
  const auto add = [&app](const char* name, const char* type, auto& value, auto parse,
                          const std::string& help) {
    // The callback holds a reference to the option's field, so the options must outlive the
    // parsing.
    app.add_option_function<std::string>(
           name, [&value, parse](const std::string& text) { value = parse(text); }, help)
        ->type_name(type);
  };
  add("--data-dir", "DIR", options.platform.dataFolder, ParseFolder, "The folder that holds the save");
  add("--seed", "N", options.seed, ParseSeed, "The same seed and the same touches give the same game");
  add("--size", "WxH", options.size, ParseSize, "The size of the screen (540x960)");
  const auto parseScene = [&options](const std::string& name) {
    // The scene alone cannot tell "town-map" from "hideout", so the flag is set from the name.
    options.townMap = name == "town-map";
    return ParseScene(name);
  };
  add("--scene", "NAME", options.scene, parseScene,
      fmt::format("Where to start: {}", fmt::join(kSceneNames, ", ")));
}

int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& run) {
  const auto fail = [&app](const std::exception& fault, int status) {
    fmt::print(stderr, "{}: {}\n", app.get_name(), fault.what());
    return status;
  };
  // A limit on file sizes is then a full disk like any other, and not the end of the process.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    app.parse(argc, argv);
    return run();
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception that is also a parse error, so it has to be
    // caught before those.
    return app.exit(help);
  } catch (const CLI::ParseError& fault) {
    return fail(fault, kBadInputStatus);
  } catch (const DataError& fault) {
    return fail(fault, kBadInputStatus);
  } catch (const std::exception& fault) {
    return fail(fault, EXIT_FAILURE);
  }
}

}  // namespace lf
