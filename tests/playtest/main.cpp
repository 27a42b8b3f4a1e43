/*
 * Command line of the playtests: each subcommand stores in `play` what is to be done with a
 * session, and once the arguments are parsed, Playtest starts a game and hands it over. Exactly
 * one subcommand is required, so `play` is set by the time it is called. The stored functions
 * refer to options that live in main, and so read the parsed values.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/command_line.h"
#include "app/shipped_data.h"
#include "platform/cores.h"
#include "platform/game_data.h"
#include "playtest/bench.h"
#include "playtest/campaign.h"
#include "playtest/drive.h"
#include "playtest/monkey.h"
#include "playtest/pictures.h"
#include "playtest/session.h"

namespace lf {
namespace {

/// Starts a game for `play`, and ends the run in the frame of the first error in the log.
int Playtest(GameOptions options, const std::function<void(Session&)>& play) {
  // Declared before the session, so that the folder is destroyed after the game that writes to it.
  std::optional<TemporaryFolder> temporary;
  if (options.platform.dataFolder.empty()) options.platform.dataFolder = temporary.emplace().Path();
  // Beside the game's own data, so that runs on new save folders share what the maps bake to.
  options.bakeFolder = GameDataFolder().parent_path() / "bakes";

  std::optional<std::string> error;
  const LogTap tap([&](LogLevel level, std::string_view line) {
    // Keeps the first error only, as a copy of the line. Nothing is thrown from inside the logging
    // call; the check after each frame does that.
    if (level == LogLevel::Error && !error) error = line;
  });
  const auto failOnError = [&] {
    if (error) throw std::runtime_error("error in the log: " + *error);
  };

  SetConsoleLogLevel(LogLevel::Warning);
  // Runs with the tap already in place, so an error logged here ends the run at the next check.
  CheckShippedData();
  Session session(options);
  session.afterFrame = failOnError;
  session.game.Start(options.scene);
  session.Step();
  play(session);
  // Catches an error that was logged after the last frame of the play.
  failOnError();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace lf

int main(int argc, char** argv) {
  lf::UseOneHeap();
  using namespace lf;
  // Taken before the arguments are parsed, so the time that Bench counts from includes the start
  // of the game.
  const BenchClock::time_point launch = BenchClock::now();
  GameOptions options{.debug = true};
  std::function<void(Session&)> play;

  CLI::App app("Plays Lightfinger without a window", "playtest");
  AddGameOptions(app, options);
  // Falling through lets the game's options also stand after the name of the subcommand.
  app.require_subcommand(1)->fallthrough();
  app.add_subcommand("drive", "Reads one command a line, and answers each with a line of JSON")
      ->callback([&] { play = [](Session& session) { Drive(session, std::cin, std::cout); }; });

  CampaignOptions campaign;
  CLI::App& command = *app.add_subcommand("campaign", "The autopilot plays until more maps are completed");
  command.add_option("--maps", campaign.maps, "How many")->required()->check(CLI::Range(1, 1000));
  command.add_flag("--videos", campaign.videos, "It takes offers of rewarded videos");
  // The exclamation mark makes this a negative flag: giving it sets `shop` to false.
  command.add_flag("!--no-shopping", campaign.shop, "It buys nothing after its first helper");
  command.add_flag(
      "--newcomer", campaign.newcomer,
      "It plays heists as a newcomer: a second to react, and the straight way to what is nearest");
  command.add_option("--shots", campaign.shots, "A folder for pictures of each heist")->type_name("DIR");
  command.callback([&] { play = [&](Session& session) { PlayCampaign(session, campaign, std::cout); }; });

  // Starts with all names, which remain if none are given on the command line.
  std::vector<std::string> moments = MomentNames();
  std::filesystem::path folder;
  CLI::App& pictures =
      *app.add_subcommand("pictures", "The autopilot plays, and moments of its game are pictured");
  pictures.add_option("moments", moments, "All of them by default")->check(CLI::IsMember(MomentNames()));
  pictures.add_option("--out", folder, "Where the pictures go")->required()->type_name("DIR");
  pictures.callback([&] { play = [&](Session& session) { TakePictures(session, moments, folder); }; });

  app.add_subcommand("bench", "Times two fights, on a temporary save of its own")->callback([&] {
    // An empty folder makes Playtest create a temporary one, so a data folder given on the command
    // line is ignored here.
    options.platform.dataFolder.clear();
    play = [launch](Session& session) { Bench(session, launch, std::cout); };
  });

  float minutes = 0;
  CLI::App& monkey =
      *app.add_subcommand("monkey", "Plays at random, and must then be able to finish a heist");
  monkey.add_option("--minutes", minutes, "Of game time")->required()->check(CLI::Range(0.0, 100'000.0));
  monkey.callback(
      [&] { play = [&](Session& session) { PlayMonkey(session, options.seed, minutes, std::cout); }; });
  // Playtest is called through a lambda because options and play are complete only after parsing.
  return RunProgram(app, argc, argv, [&] { return Playtest(options, play); });
}
