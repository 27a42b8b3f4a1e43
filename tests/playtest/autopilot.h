#pragma once

namespace lf {

class LevelManager;
class Session;

/// Plays the whole game through the finger alone. It keeps no plan from one step to the next, so it
/// can take over in any state.
class Autopilot {
 public:
  /// Takes the offers of rewarded videos that are worth having.
  bool watchVideos = false;
  /// If not, it buys only the helper that the first visit insists on.
  bool shop = true;

  explicit Autopilot(Session& session) : session(session) {}

  /// Plays until the time is up or a scene is loaded, and tells whether one was.
  bool Play(float seconds);
  /// At least one frame.
  void Step();

 private:
  /// Presses the button if it can be pressed.
  bool Try(const char* button);
  bool AnswerSystemScreens();
  void StepHeist(LevelManager& heist);

  Session& session;
};

}  // namespace lf
