#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/object.h"

namespace lf {

class SequenceRunner;

/// A template: builds one new root object with all that belongs under it.
using Prefab = std::function<Object&(World&)>;

inline constexpr float kFixedStep = 1.0f / 60;

/// Owns every object, keeps the game's time, and calls the components' steps for the engine.
class World {
 public:
  /// 0 stops game time. A scene load sets it back to 1.
  float timeScale = 1;
  /// How many screens lie over the game. While any does, game time stands, whatever the scale.
  int holds = 0;
  int targetFrameRate = 60;

  explicit World(uint64_t seed);
  ~World();

  /// A new, empty root object. What is added to it by hand is created before it starts.
  Object& Create(std::string name, Vec3 position = {});
  /// Builds a template, places it, and then runs its creation steps.
  Object& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation = kNoRotation);
  /// The same as the last child of `parent`, with the template's placement as its local one.
  Object& Instantiate(const Prefab& prefab, Object& parent);
  /// Runs `build`, and only then the creation steps of all that it made.
  void Wire(const std::function<void()>& build);

  // Searches go in creation order, and skip what is inactive or waiting to be destroyed. `Find`
  // gives null where `Get` throws.
  Object* FindByName(std::string_view name) const;
  Object* FindByTag(std::string_view tag) const;
  Object& GetByName(std::string_view name) const;
  Object& GetByTag(std::string_view tag) const;

  template <class T>
  T* Find() const {
    for (Component* component : components) {
      if (T* found = Match<T>(*component)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> all;
    for (Component* component : components) {
      if (T* found = Match<T>(*component)) all.push_back(found);
    }
    return all;
  }

  /// Every object, active or not, in creation order.
  const std::vector<std::unique_ptr<Object>>& Objects() const { return objects; }

  /// Offers an engine system or a platform service to the components. It must outlive them.
  template <class T>
  void Provide(T& service) {
    ServiceSlot(ServiceIndex<T>()) = &service;
  }

  /// Throws if nobody provides a `T`.
  template <class T>
  T& Service() const {
    return *static_cast<T*>(ProvidedService(ServiceIndex<T>()));
  }

  Random& RulesRandom() { return rulesRandom; }
  /// For particles, sway and the like, so that a run is the same with drawing on or off.
  Random& LooksRandom() { return looksRandom; }

  float DeltaTime() const { return deltaTime; }
  float RealDeltaTime() const { return realDeltaTime; }
  /// Seconds since the world was made.
  double Time() const { return time; }
  double RealTime() const { return realTime; }
  uint64_t Frame() const { return frame; }
  /// How far this frame is past the last fixed step, from 0 to 1.
  float FixedStepFraction() const;

  // The steps of a frame, in the order the engine takes them.
  void BeginFrame(float realSeconds);
  void StartPending();
  /// Calls `OnFixedStep` and returns true if one more fixed step is due in this frame.
  bool TakeFixedStep();
  void RunFrameSteps();
  void ResumeSequences();
  void RunAfterFrameSteps();
  void ResumeEndOfFrameSequences();
  void DestroyPending();

  void ReportPause(bool paused);
  void ReportFocus(bool focused);
  /// Destroys at once all that is not kept across scenes.
  void UnloadScenes();
  /// Destroys everything at once. Call it before the provided services go.
  void Clear();

 private:
  friend class Component;
  friend class Object;

  template <class T>
  static T* Match(Component& component) {
    T* found = CastComponent<T>(component);
    return found && Findable(component.object()) && !component.doomed ? found : nullptr;
  }
  static bool Findable(const Object& object) { return object.Active() && !object.Doomed(); }

  template <class T>
  static size_t ServiceIndex() {
    static const size_t index = NextServiceIndex();
    return index;
  }
  static size_t NextServiceIndex();
  void*& ServiceSlot(size_t index);
  void* ProvidedService(size_t index) const;

  /// The steps that every frame calls. Each has a list of the awake components that may take it, in
  /// creation order; one that turns out to leave a step as it is leaves that list for good.
  enum class Step : uint8_t { Fixed, Frame, AfterFrame };
  static constexpr size_t kStepCount = 3;

  void CreatePending();
  template <class Call>
  void ForEachRunning(const Call& call);
  void RunStep(Step step, void (Component::*call)());
  void JoinSteps(Component& component);
  void LeaveSteps() { stepListsStale = true; }
  void DropUnusedStep(Component& component, Step step);
  void SweepStepLists();
  /// Marks everything below a destroyed object as doomed, and lists it all, sorted by address.
  std::vector<Object*> MarkDoomedTrees();

  std::vector<std::unique_ptr<Object>> objects;
  std::vector<Component*> components;
  std::array<std::vector<Component*>, kStepCount> stepTakers;
  /// Some on the lists have left them, or leave that step as it is.
  bool stepListsStale = false;
  /// The step being run and the place in its list, which joining keeps.
  size_t runningStep = kStepCount;
  ptrdiff_t stepCursor = 0;
  uint64_t lastSerial = 0;
  std::vector<Ref<Component>> toCreate;
  std::vector<Ref<Component>> toStart;
  std::unique_ptr<SequenceRunner> sequences;
  std::vector<void*> services;
  int wiringDepth = 0;
  bool anyDoomed = false;
  /// What `Destroy` and `DestroyComponent` were called on since the last `DestroyPending`, so that
  /// it visits only those and what lies below them, however large the world.
  std::vector<Object*> destroyedObjects;
  std::vector<Component*> destroyedComponents;

  Random rulesRandom;
  Random looksRandom;
  float deltaTime = 0;
  float realDeltaTime = 0;
  double time = 0;
  double realTime = 0;
  double unstepped = 0;
  uint64_t frame = 0;
};

}  // namespace lf
