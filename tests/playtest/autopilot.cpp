#include "playtest/autopilot.h"

#include "playtest/heist_pilot.h"
#include "playtest/session.h"

namespace lf {

bool Autopilot::Play(float seconds) {
  const Scenes& scenes = session.game.engine.scenes;
  const int load = scenes.LoadCount();
  const double end = session.world.RealTime() + seconds;
  while (scenes.LoadCount() == load && session.world.RealTime() < end) Step();
  session.Lift();
  return scenes.LoadCount() != load;
}

bool Autopilot::Try(const char* button) {
  if (!session.CanPress(button)) return false;
  session.Press(button);
  return true;
}

void Autopilot::Step() {
  if (AnswerSystemScreens()) return;
  if (LevelManager* heist = LevelManager::In(session.world)) return StepHeist(*heist);
  session.Step();
}

bool Autopilot::AnswerSystemScreens() {
  if (Try("ClosePrivacy") || Try("CloseDebug")) return true;
  if (!session.CanPress("CloseVideo")) return false;
  session.Lift();
  session.Step();
  return true;
}

void Autopilot::StepHeist(LevelManager& heist) {
  const bool videos = watchVideos && session.game.publisher.RewardedVideoAvailable();
  if (videos && (Try("Revive") || Try("Double Money"))) return;
  if (Try("Give Up") || Try("Continue")) return;
  HeistPilot pilot(session, heist);
  if (!heist.escaped && session.CanPress("Escape") && pilot.ReadyToEscape()) return session.Press("Escape");
  pilot.Step();
}

}  // namespace lf
