#pragma once

#include <optional>

#include "playtest/heist_pilot.h"
#include "playtest/hideout_pilot.h"

namespace lf {

class LevelManager;
class Session;

/// Plays the whole game through the finger alone. It makes no plans, so it can take over at any moment.
class Autopilot {
 public:
  /// Takes the offers of rewarded videos that are worth having.
  bool watchVideos = false;
  /// If not, it buys only the helper that the first visit insists on.
  bool shop = true;
  /// It plays heists at a newcomer's pace.
  bool newcomer = false;

  explicit Autopilot(Session& session) : session(session) {}

  /// Plays until the time is up or a scene is loaded, and tells whether one was.
  bool Play(float seconds);
  /// At least one frame.
  void Step();

 private:
  bool AnswerSystemScreens();
  void StepHeist(LevelManager& heist);
  void StepHideout();

  Session& session;
  /// For this visit, and the scene load that began it.
  std::optional<HideoutPilot> hideout;
  int hideoutLoad = -1;
  /// What a newcomer has seen of this heist's building.
  Sightings sightings;
  int heistLoad = -1;
};

}  // namespace lf
