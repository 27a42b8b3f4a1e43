#pragma once

#include "actors/crew/companions_manager.h"
#include "actors/player/player_controller.h"
#include "frame/keys.h"
#include "support/game_test.h"

namespace lf {

/// The real hideout, on a save in which the tutorial is done and every shop is open.
class HideoutTest : public GameTest {
 protected:
  HideoutTest() {
    game().platform.network.forced = true;
    for (const IntKey key : {keys::kTutorial, keys::kRated}) prefs().Set(key, 1);
    for (const IntKey key : kShops) prefs().Set(key, 2);
  }

  void Visit(int mapsDone, int attempt) {
    prefs().Set(keys::kMapFake, mapsDone);
    prefs().Set(keys::kAttempt, attempt);
    Start(SceneId::Hideout);
  }

  /// Walks to an object, or to a place beside it, and gives a panel the time to open.
  void GoTo(std::string_view name, Vec2 offset = {}) {
    const Vec3 place = world().GetByName(name).Position();
    session->Walk(place.x + offset.x, place.z + offset.y);
    session->Wait(0.5f);
  }

  /// Presses a button, and gives what it opens the time to do so.
  void Press(std::string_view button) {
    session->Press(button);
    session->Wait(0.5f);
  }

  void WatchVideo(std::string_view button) {
    session->Press(button);
    session->Wait(3.6f);
  }

  PlayerController& player() { return *world().Find<PlayerController>(); }
  int Helpers() { return CompanionsManager::In(world()).HelperCount(); }

  static constexpr IntKey kShops[] = {keys::kCompanionsUpgrade, keys::kGunUpgrade, keys::kAlarmUpgrade,
                                      keys::kHealthUpgrade};
};

}  // namespace lf
