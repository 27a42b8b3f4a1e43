#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/math/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/sequence.h"

namespace lf {

class Collider;
class Input;
class Object;
class Preferences;
class Random;
class SaveStore;
class Scenes;
class World;

/// A piece of behaviour on a scene object. Its maker sets the public fields; the world then calls
/// the steps below, in the order they are declared, while it is enabled and its object is active.
/// A constructor cannot reach the object or the world: use `OnCreate`.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Object& object() const { return *owner; }
  World& world() const { return *home; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool on);
  /// Created, enabled and on an active object: between `OnEnable` and `OnDisable`.
  bool Awake() const { return awake; }
  /// Awake and started: it gets the per-frame steps and the trigger contacts.
  bool Running() const { return awake && started; }

  /// Removes this component from its object at the end of the frame.
  void DestroyComponent();

  /// Runs `sequence` up to its first wait. It lapses when the object is deactivated or this
  /// component destroyed; on an inactive object it does not start.
  SequenceHandle StartSequence(Sequence sequence);
  void StopAllSequences();

 protected:
  Component() = default;

  /// Once, when its scene or template has been wired whole and its object is first active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Components that start together start in rising order, then in creation order.
  virtual int StartOrder() const { return 0; }
  /// Once, before its first frame; never inside the call that made or activated it.
  virtual void OnStart() {}
  // `OnFixedStep`, `OnFrame` and `OnAfterFrame` come every frame. Left as they are, the first call
  // tells the world to stop calling that step on this component.
  /// Before each physics step.
  virtual void OnFixedStep();
  /// Contacts in which a collider of this very object is, or meets, a trigger. Left as they are, the
  /// first call tells the object to stop calling that one on this component.
  virtual void OnEnter(Collider& other);
  virtual void OnStay(Collider& other);
  virtual void OnLeave(Collider& other);
  virtual void OnFrame();
  /// After animation and IK, before the cameras.
  virtual void OnAfterFrame();
  /// From `Object::Send`.
  virtual void OnMessage(std::string_view /*message*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  /// Also just before it is destroyed, while everything destroyed with it can still be reached.
  virtual void OnDisable() {}

  /// Seconds of game time in this frame.
  float dt() const;
  /// The generator of the rules. Looks draw from `World::LooksRandom`.
  Random& random() const;
  Scenes& scenes() const;
  Input& input() const;
  Preferences& prefs() const;
  SaveStore& saves() const;

 private:
  friend class Object;
  friend class SequenceRunner;
  friend class World;

  /// Calls whichever of `OnCreate`, `OnEnable` and `OnDisable` is due.
  void Refresh();

  Object* owner = nullptr;
  World* home = nullptr;
  bool enabled = true;
  bool created = false;
  bool awake = false;
  bool started = false;
  bool doomed = false;
  /// Rises with creation, so that the world's lists keep creation order.
  uint64_t serial = 0;
  /// One bit for each of the world's per-frame steps that this component leaves as it is.
  uint8_t unusedSteps = 0;
  /// One bit for each kind of contact that this component leaves as it is.
  uint8_t unheardContacts = 0;
};

namespace cast_detail {

/// One for each class that components are asked to be, so that its address names the question.
template <class T>
inline constexpr char kQuestion = 0;

struct Answer {
  const void* question = nullptr;
  const std::type_info* type = nullptr;
  bool is = false;
};

inline constexpr size_t kSlots = 1024;
/// How far a question looks for its answer or a free slot; past that it is asked anew every time.
inline constexpr size_t kProbes = 8;
inline thread_local std::array<Answer, kSlots> answers{};

/// Whether `component` is a `T`, from the table where it can be.
template <class T>
bool Is(Component& component) {
  const void* question = &kQuestion<T>;
  const std::type_info* type = &typeid(component);
  constexpr uint64_t kSpread = 0x9e3779b97f4a7c15;
  const uint64_t key = (reinterpret_cast<uintptr_t>(question) ^ reinterpret_cast<uintptr_t>(type)) * kSpread;
  for (size_t probe = 0, at = key >> 54; probe < kProbes; ++probe, at = (at + 1) % kSlots) {
    Answer& answer = answers[at];
    if (answer.question == question && answer.type == type) return answer.is;
    if (!answer.question) {
      answer = {question, type, dynamic_cast<T*>(&component) != nullptr};
      return answer.is;
    }
  }
  return dynamic_cast<T*>(&component) != nullptr;
}

}  // namespace cast_detail

/// `dynamic_cast<T*>(&component)`, with the answer for each concrete class remembered. It depends on
/// nothing else, and the scene asks the same few questions of the same few classes thousands of
/// times a frame, where a plain cast compares type names along the hierarchy each time.
template <class T>
T* CastComponent(Component& component) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return &component;
  } else if (!cast_detail::Is<T>(component)) {
    return nullptr;
  } else if constexpr (std::is_base_of_v<Component, T>) {
    return static_cast<T*>(&component);
  } else {
    // An interface is reached across the hierarchy.
    return dynamic_cast<T*>(&component);
  }
}

}  // namespace lf
