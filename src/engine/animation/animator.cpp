/*
 * Runs an object's states, switches and motions from named parameters. Animation calls Advance
 * once a frame until the animator rests; a changed parameter, an added part or Play wakes it.
 * Transitions are tried in the order they were added, and the first that applies is taken.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/animation.h"
#include "engine/scene/world.h"

namespace lf {

Animator& Animator::AddState(std::string name, Clip clip) {
  states.push_back({std::move(name), std::move(clip)});
  resting = false;
  return *this;
}

Animator& Animator::AddTransition(std::string_view from, std::string_view to, Condition when) {
  transitions.push_back({std::string(from), std::string(to), std::move(when)});
  resting = false;
  return *this;
}

Animator::Condition Animator::WhenBool(std::string parameter, bool value) {
  return
      [parameter = std::move(parameter), value](Animator& self) { return self.GetBool(parameter) == value; };
}

// Reading clears the trigger, so of several transitions waiting for it only the first one tested
// sees it.
Animator::Condition Animator::WhenTrigger(std::string parameter) {
  return [parameter = std::move(parameter)](Animator& self) {
    const bool set = self.GetBool(parameter);
    self.SetBool(parameter, false);
    return set;
  };
}

Animator& Animator::AddSwitch(std::string parameter, float seconds, Pose pose) {
  switches.push_back({std::move(parameter), seconds, std::move(pose)});
  if (Awake()) switches.back().pose(object(), 0);
  resting = false;
  return *this;
}

Animator& Animator::AddMotion(Motion motion) {
  motions.push_back(std::move(motion));
  resting = false;
  return *this;
}

void Animator::SetFloat(std::string_view name, float value) {
  auto parameter = std::ranges::find(parameters, name, &Parameter::name);
  if (parameter == parameters.end()) parameter = parameters.insert(parameter, {std::string(name)});
  // Setting the same value again does not wake a resting animator.
  if (parameter->value == value) return;
  parameter->value = value;
  resting = false;
}

float Animator::GetFloat(std::string_view name) const {
  const auto parameter = std::ranges::find(parameters, name, &Parameter::name);
  return parameter == parameters.end() ? 0 : parameter->value;
}

void Animator::Play(std::string_view stateName) {
  const auto state = std::ranges::find(states, stateName, &State::name);
  if (state == states.end()) {
    throw std::logic_error(fmt::format("\"{}\" has no animation \"{}\"", object().name, stateName));
  }
  current = static_cast<size_t>(state - states.begin());
  stateTime = 0;
  resting = false;
  if (Awake()) PoseState();
}

std::string_view Animator::CurrentState() const {
  return states.empty() ? std::string_view() : states[current].name;
}

void Animator::OnEnable() {
  world().Service<Animation>().animators.emplace_back(this);
  resting = false;
  if (!states.empty()) PoseState();
  for (const Switch& toggle : switches) toggle.pose(object(), toggle.amount);
}

void Animator::OnDisable() {
  std::ranges::replace(world().Service<Animation>().animators, Ref<Animator>(this), Ref<Animator>());
  // Disabling only the component keeps its progress; the reset is for an object that is no longer
  // active.
  if (object().Active()) return;
  current = 0;
  stateTime = 0;
  for (Switch& toggle : switches) toggle.amount = 0;
}

void Animator::Advance(float seconds) {
  // Set before anything runs, so that a pose, condition or motion that changes a parameter can
  // wake the animator again for the next frame.
  resting = true;
  bool busy = !states.empty() && AdvanceState(seconds);
  for (Switch& toggle : switches) busy |= AdvanceSwitch(toggle, seconds);
  for (const Motion& motion : motions) motion(*this, seconds);
  if (busy || !motions.empty()) resting = false;
}

bool Animator::AdvanceState(float seconds) {
  const State& state = states[current];
  if (state.clip.loop || stateTime < state.clip.seconds) {
    stateTime += seconds;
    PoseState();
  }
  // Taken before the time wraps, so a looping clip can also leave at the end of a lap: at 0.6 of
  // 0.5 seconds it has ended, and goes on from 0.1.
  const bool ended = stateTime >= state.clip.seconds;
  if (ended && state.clip.loop)
    stateTime = state.clip.seconds > 0 ? std::fmod(stateTime, state.clip.seconds) : 0;

  for (const Transition& transition : transitions) {
    const bool leavesThisState =
        transition.from == kAnyState ? transition.to != state.name : transition.from == state.name;
    // The start is checked first, so a trigger is not used up by a transition that belongs to
    // another state.
    if (leavesThisState && (transition.when ? transition.when(*this) : ended)) {
      Play(transition.to);
      return true;
    }
  }
  return state.clip.loop || !ended;
}

bool Animator::AdvanceSwitch(Switch& toggle, float seconds) {
  const float goal = GetBool(toggle.parameter) ? 1 : 0;
  if (toggle.amount == goal) return false;
  // The step is a share of the full run: 0.05 seconds of 0.25 move it by 0.2. A switch without a
  // duration jumps to its goal.
  toggle.amount = toggle.seconds > 0 ? MoveTowards(toggle.amount, goal, seconds / toggle.seconds) : goal;
  toggle.pose(object(), toggle.amount);
  return toggle.amount != goal;
}

void Animator::PoseState() {
  const Clip& clip = states[current].clip;
  if (!clip.pose) return;
  const float t = clip.seconds > 0 ? stateTime / clip.seconds : 1;
  // A loop keeps the fraction, so 1.2 poses at 0.2; other clips stop at 1, however far the last
  // frame overshot.
  clip.pose(object(), clip.loop ? t - std::floor(t) : Clamp01(t));
}

}  // namespace lf
