#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace lf {

/// Animates its object from named parameters, which the rules set without knowing the looks. Content
/// gives it any mix of three things, posed in this order:
///
///     animator.AddState("Rest", {}).AddState("FadeIn", {0.5f, fade}).AddTransition("FadeIn", "Rest");
///     animator.AddSwitch("Show", 0.25f, [](Object& o, float t) { o.SetLocalScale(Vec3(EaseOvershoot(t)));
///     }); animator.AddMotion([](Animator& a, float dt) { ... a.GetFloat("Move_Forward") ... });
///
/// What has come to rest is not posed again. A deactivated object keeps its parameters, but starts
/// over from its first state, with every switch off, when it comes back.
class Animator : public Component {
 public:
  using Condition = std::function<bool(Animator&)>;
  using Motion = std::function<void(Animator&, float dt)>;

  /// As the start of a transition: whichever other state is playing.
  static constexpr std::string_view kAnyState = "*";

  /// Keeps playing while the time scale is 0.
  bool realTime = false;

  /// The first state added plays first.
  Animator& AddState(std::string name, Clip clip);
  /// Taken as soon as `when` holds or, without one, when the clip of `from` ends.
  Animator& AddTransition(std::string_view from, std::string_view to, Condition when = {});
  static Condition WhenBool(std::string parameter, bool value = true);
  /// Uses the trigger up.
  static Condition WhenTrigger(std::string parameter);
  /// A pose that runs toward 1 while the bool is set and back toward 0 while it is not, from
  /// wherever it is. It is posed at 0 as soon as the animator is enabled.
  Animator& AddSwitch(std::string parameter, float seconds, Pose pose);
  /// Runs in every frame.
  Animator& AddMotion(Motion motion);

  // A parameter exists once it is set, and reads as false or 0 until then.
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name) const;

  /// Starts that state from its beginning. Throws if there is none of that name.
  void Play(std::string_view stateName);
  /// Empty without states.
  std::string_view CurrentState() const;

 private:
  friend class Animation;

  struct Parameter {
    std::string name;
    float value = 0;
  };
  struct State {
    std::string name;
    Clip clip;
  };
  struct Transition {
    std::string from;
    std::string to;
    Condition when;
  };
  struct Switch {
    std::string parameter;
    float seconds = 0;
    Pose pose;
    float amount = 0;
  };

  void OnEnable() override;
  void OnDisable() override;

  void Advance(float seconds);
  /// These return whether there is more to play.
  bool AdvanceState(float seconds);
  bool AdvanceSwitch(Switch& toggle, float seconds);
  void PoseState();

  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> transitions;
  std::vector<Switch> switches;
  std::vector<Motion> motions;
  size_t current = 0;
  float stateTime = 0;
  bool resting = false;
};

}  // namespace lf
