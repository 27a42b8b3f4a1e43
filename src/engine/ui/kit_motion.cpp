/*
 * Gives widgets their motion by adding states to an `Animator`, each with a pose function that
 * sets the object for a time `t` from 0 to 1. Entrances go through `PoseEntrance`, which needs a
 * `Group` on the object for its alpha, so `AddShow` and `AddEntrance` add one first. Loops go
 * through `AddLoop` and write the local scale, position or rotation outright, so two motions that
 * write the same one on one object would overwrite each other.
 */
#include <cmath>

#include "engine/ui/kit.h"

namespace lf {
namespace {

constexpr float kEntranceSeconds = 0.28f;
constexpr float kSlideDistance = 320;
constexpr float kPopFromScale = 0.5f;
/// It is solid well before it has come to rest.
constexpr float kFadeRate = 3;

// Lets several helpers be used on one object and share a single component.
template <class T>
T& FindOrAdd(Object& object) {
  T* found = object.Find<T>();
  return found ? *found : object.Add<T>();
}

Animator& AnimatorOf(Object& widget) {
  Animator& animator = FindOrAdd<Animator>(widget);
  animator.realTime = true;
  return animator;
}

void PoseEntrance(Object& widget, Entrance entrance, float t) {
  widget.Get<Group>().alpha = entrance == Entrance::Fade ? t : Clamp01(t * kFadeRate);
  const float away = (1 - EaseOvershoot(t)) * kSlideDistance;
  switch (entrance) {
    case Entrance::Pop:
      return widget.SetLocalScale(Vec3(Lerp(kPopFromScale, 1.0f, EaseOvershoot(t))));
    case Entrance::Fade:
      return;
    case Entrance::FromTop:
      return widget.SetLocalPosition({0, away, 0});
    case Entrance::FromBottom:
      return widget.SetLocalPosition({0, -away, 0});
  }
}

Animator& AddLoop(Object& widget, float seconds, Pose pose) {
  return AnimatorOf(widget).AddState("Loop", {seconds, std::move(pose), true});
}

}  // namespace

Animator& AddShow(Object& widget, Entrance entrance) {
  FindOrAdd<Group>(widget);
  // Touch follows the bool and not `t`, so a widget that is still fading out already lets touches
  // go.
  return AnimatorOf(widget).AddSwitch("Show", kEntranceSeconds, [entrance](Object& object, float t) {
    PoseEntrance(object, entrance, t);
    object.Get<Group>().takesTouch = object.Get<Animator>().GetBool("Show");
  });
}

Animator& AddEntrance(Object& widget, Entrance entrance) {
  FindOrAdd<Group>(widget);
  // It starts just in sight, so that it stops touches from its first frame.
  const Pose pose = [entrance](Object& object, float t) {
    // At the start alpha is 0.02 for a fade and 0.06 for the others, both above the 0.01 under
    // which `Collect` drops an object.
    PoseEntrance(object, entrance, Lerp(0.02f, 1.0f, t));
  };
  return AnimatorOf(widget).AddState("Enter", {kEntranceSeconds, pose});
}

Animator& AddPulse(Object& widget, float amount, float seconds) {
  return AddLoop(widget, seconds, [amount](Object& object, float t) {
    // One full sine turn begins and ends at scale 1, so the loop has no jump. By default it swings
    // between 0.95 and 1.05.
    object.SetLocalScale(Vec3(1 + amount * std::sin(2 * kPi * t)));
  });
}

Animator& AddBob(Object& widget, Vec2 reach, float seconds) {
  // Swings to both sides of the resting place: a reach of (0, 10) goes 10 up, then 10 down.
  return AddLoop(widget, seconds, [reach](Object& object, float t) {
    object.SetLocalPosition({reach * std::sin(2 * kPi * t), 0});
  });
}

Animator& AddSpin(Object& widget, float secondsPerTurn) {
  return AddLoop(widget, secondsPerTurn, [](Object& object, float t) {
    object.SetLocalRotation(FromEuler({0, 0, -360 * t}));
  });
}

}  // namespace lf
