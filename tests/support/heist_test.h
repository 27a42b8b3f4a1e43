#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "actors/crew/companion_health.h"
#include "actors/crew/companion_movement.h"
#include "actors/crew/companions_manager.h"
#include "actors/player/player_controller.h"
#include "frame/keys.h"
#include "heist/level_manager.h"
#include "heist/zone_data.h"
#include "playtest/autopilot.h"
#include "support/game_test.h"

namespace lf {

/// The real heist scene, from a save that is past the tutorial.
class HeistTest : public GameTest {
 protected:
  static constexpr double kMoneyBefore = 1000;

  /// With a player whom nothing but `KillPlayer` kills, and guns that make short work of guards.
  void StartMap(int map, int helpers, int alarmLevel = 1) {
    prefs().Set(keys::kTutorial, 1);
    prefs().Set(keys::kMap, map);
    prefs().Set(keys::kMapFake, map);
    prefs().Set(keys::kAttempt, 1);
    // The game never saves a crew of none, so such a crew loses its one helper at the door.
    prefs().Set(keys::kHelpers, std::max(helpers, 1));
    prefs().Set(keys::kAlarm, alarmLevel);
    prefs().Set(keys::kHealth, 1000);
    prefs().Set(keys::kDamageFake, 100);
    const float dps = ZoneData::Dps(0.575f, 0.48f);
    prefs().Set(keys::kStartZoneData, fmt::format("{};0.575;0.48;2;{};{}", map, dps, dps));
    saves().Set(keys::kMoney, kMoneyBefore);
    Start(SceneId::Heist);
    if (helpers > 0) return;
    for (const auto& helper : crew().companions) {
      auto& health = helper->Get<CompanionHealth>();
      if (!health.specialHelper) health.TakeDamageBullet(1e6f);
    }
    session->Step();
  }

  LevelManager& heist() { return *LevelManager::In(world()); }
  CompanionsManager& crew() { return *heist().cManager; }
  void KillPlayer() { heist().playerController->TakeDamageBullet(1e6f); }

  /// Lets the autopilot play until `condition` holds; false if it never does.
  bool PlayUntil(const std::function<bool()>& condition, float seconds = 300) {
    Autopilot pilot(*session);
    const double end = world().RealTime() + seconds;
    while (!condition() && world().RealTime() < end) pilot.Step();
    session->Lift();
    return condition();
  }

  /// Waits for a button to appear, and presses it.
  void Press(const char* button) {
    session->WaitUntil([&] { return session->CanPress(button); }, 30);
    session->Press(button);
  }

  bool ReachesHideout() {
    return session->WaitUntil([this] { return ActiveScene() == SceneId::Hideout; }, 10);
  }

  /// The publisher's calls of one kind, since the game began.
  std::vector<nlohmann::json> Calls(std::string_view kind) {
    for (const std::string& call : session->TakeNews().publisher)
      calls.push_back(nlohmann::json::parse(call));
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& call : calls) {
      if (call["call"] == kind) found.push_back(call);
    }
    return found;
  }

  std::vector<std::string> Placements(std::string_view kind) {
    std::vector<std::string> placements;
    for (const nlohmann::json& call : Calls(kind)) placements.push_back(call["placement"]);
    return placements;
  }

 private:
  std::vector<nlohmann::json> calls;
};

}  // namespace lf
