#pragma once

#include <cstdint>
#include <string_view>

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

}  // namespace lf
