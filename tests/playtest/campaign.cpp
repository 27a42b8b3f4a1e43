/*
 * Runs the autopilot from scene to scene and reports on the heists it plays. `Play` repeats
 * `PlayScene` until enough maps are completed; `PlayScene` steps the pilot until another scene is
 * loaded, and hands a settled heist to `Report`, which writes its line and keeps the counts. One
 * pilot serves the whole campaign. A scene that lasts too long or a map that fails too often ends
 * it with an exception, and then no summary is written.
 */
#include "playtest/campaign.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "actors/crew/companions_manager.h"
#include "actors/player/player_controller.h"
#include "frame/keys.h"
#include "heist/level_manager.h"
#include "playtest/autopilot.h"
#include "playtest/session.h"

namespace lf {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMostAttempts = 12;
constexpr double kLongestScene = 600;
constexpr double kSecondsBetweenShots = 20;

// FNV-1a over every key and value.
std::string HashOfSave(const Platform& platform) {
  // Hashes the text of each entry, first of the preferences and then of the saves, so two runs
  // agree only if both stores hold the same values in the same order.
  uint64_t hash = 0xCBF29CE484222325;
  for (const Store::Values* values : {&platform.prefs.All(), &platform.saves.All()}) {
    for (const auto& entry : *values) {
      const auto line = [&](const auto& value) { return fmt::format("{}={}\n", entry.first, value); };
      for (const unsigned char byte : std::visit(line, entry.second)) hash = (hash ^ byte) * 0x100000001B3;
    }
  }
  return fmt::format("{:016x}", hash);
}

// A whole amount is written without a fraction for as long as it fits an integer.
Json Money(double amount) { return amount < 1e18 ? Json(std::llround(amount)) : Json(amount); }

Json Outcome(const LevelManager& heist, int map, double seconds) {
  // Used only if the player lives, since death is reported ahead of either ending.
  const char* escape = heist.levelCompleted ? "cleared" : "alarm";
  return {{"map", map},
          {"attempt", heist.attempt},
          {"end", heist.playerController->dead ? "death" : escape},
          {"stolen", heist.imagesStolen},
          {"total", heist.paintingCount},
          {"money", Money(heist.cManager->moneyExported)},
          {"helpers", heist.cManager->LivingHelpers().size()},
          {"seconds", std::lround(seconds)}};
}

// Keeps references to the session, the options and the stream, which must all outlive it.
class Campaign {
 public:
  Campaign(Session& session, const CampaignOptions& options, std::ostream& out)
      : session(session), options(options), out(out) {
    pilot.watchVideos = options.videos;
    pilot.shop = options.shop;
    pilot.newcomer = options.newcomer;
  }

  void Play() {
    if (!options.shots.empty()) std::filesystem::create_directories(options.shots);
    while (completed < options.maps) PlayScene();
    const Json summary = {
        {"completed", completed}, {"heists", heists}, {"state", HashOfSave(session.game.platform)}};
    out << summary << '\n' << std::flush;
  }

 private:
  void PlayScene() {
    const Scenes& scenes = session.game.engine.scenes;
    // The count tells that a scene was loaded even if it is the same one again, as the index of
    // the scene would not.
    const int load = scenes.LoadCount();
    const int map = session.game.platform.prefs.Get(keys::kMap);
    const double start = session.world.RealTime();
    Ref<LevelManager> heist = LevelManager::In(session.world);
    // A tutorial is played like a scene without a heist: no pictures, no line and no count.
    if (heist && heist->InTutorial()) heist = nullptr;

    // The pilot steps in the loop's own increment, so `continue` still moves the game on.
    for (int shots = 0; scenes.LoadCount() == load; pilot.Step()) {
      const double seconds = session.world.RealTime() - start;
      if (seconds > kLongestScene)
        throw PlayError(fmt::format("stuck in scene {} at map {}", scenes.ActiveIndex(), map));
      if (!heist) continue;
      // Pictures fall due after 10, 30 and 50 seconds and so on. The name uses `heists + 1`
      // because this heist is not counted until it settles.
      if (!options.shots.empty() && seconds > (shots + 0.5) * kSecondsBetweenShots) {
        session.Shot(options.shots / fmt::format("heist{:03}-map{:02}-{}.png", heists + 1, map, ++shots));
      }
      // Clearing `heist` makes sure it is reported once, while the pilot plays on until the next
      // scene loads.
      if (heist->Settled()) Report(*std::exchange(heist, nullptr), map, seconds);
    }
    session.TakeNews();
  }

  void Report(const LevelManager& heist, int map, double seconds) {
    // Written and flushed before the check below can throw, so the last failed attempt is in the
    // output too.
    out << Outcome(heist, map, seconds) << '\n' << std::flush;
    ++heists;
    if (heist.levelCompleted) {
      ++completed;
      attempts = 0;
    } else if (++attempts >= kMostAttempts) {
      throw PlayError(fmt::format("map {} is not completed after {} attempts", map, attempts));
    }
  }

  Session& session;
  const CampaignOptions& options;
  std::ostream& out;
  Autopilot pilot{session};
  int completed = 0;
  int heists = 0;
  // Failures in a row since a map was last completed; the twelfth one throws.
  int attempts = 0;
};

}  // namespace

void PlayCampaign(Session& session, const CampaignOptions& options, std::ostream& out) {
  Campaign(session, options, out).Play();
}

}  // namespace lf
