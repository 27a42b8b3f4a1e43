/*
 * Plays one frame at a time by looking at what is there and passing the frame to whatever fits:
 * system screens first, then a heist, the bonus scene or the hideout. What is remembered lasts for
 * one scene load and is dropped once the load count has changed.
 */
#include "playtest/autopilot.h"

#include "hideout/hideout_manager.h"
#include "playtest/bonus_pilot.h"
#include "playtest/heist_pilot.h"
#include "playtest/session.h"

namespace lf {

bool Autopilot::Play(float seconds) {
  const Scenes& scenes = session.game.engine.scenes;
  const int load = scenes.LoadCount();
  const double end = session.world.RealTime() + seconds;
  while (scenes.LoadCount() == load && session.world.RealTime() < end) Step();
  // The finger must not stay down after the pilot hands over.
  session.Lift();
  return scenes.LoadCount() != load;
}

void Autopilot::Step() {
  if (AnswerSystemScreens()) return;
  if (LevelManager* heist = LevelManager::In(session.world)) return StepHeist(*heist);
  if (session.game.engine.scenes.ActiveIndex() == static_cast<int>(SceneId::Bonus))
    return StepBonusPilot(session);
  if (session.world.Find<HideoutManager>()) return StepHideout();
  session.Step();
}

void Autopilot::StepHideout() {
  const int load = session.game.engine.scenes.LoadCount();
  // hideoutLoad starts at -1, so the first visit builds a pilot too.
  if (std::exchange(hideoutLoad, load) != load) hideout.emplace(session, shop, watchVideos);
  hideout->Step();
}

bool Autopilot::AnswerSystemScreens() {
  if (session.TryPress("ClosePrivacy") || session.TryPress("CloseDebug")) return true;
  if (!session.CanPress("CloseVideo")) return false;
  session.Lift();
  session.Step();
  return true;
}

void Autopilot::StepHeist(LevelManager& heist) {
  const bool videos = watchVideos && session.game.publisher.RewardedVideoAvailable();
  if (videos && (session.TryPress("Revive") || session.TryPress("Double Money"))) return;
  if (session.LabelText("Counting")) return session.Step();
  if (session.TryPress("Give Up") || session.TryPress("Continue")) return;
  const int load = session.game.engine.scenes.LoadCount();
  if (std::exchange(heistLoad, load) != load) sightings = {};
  // The pilot is made anew each frame, so a newcomer's sightings are kept outside it and lent by
  // pointer.
  HeistPilot pilot(session, heist, newcomer ? kNewcomersPace : Pace{}, newcomer ? &sightings : nullptr);
  if (!heist.escaped && session.CanPress("Escape") && pilot.ReadyToEscape()) return session.Press("Escape");
  pilot.Step();
}

}  // namespace lf
