/*
 * Takes objects and components from creation through their steps to their freeing, and keeps the
 * clocks those steps read. New components wait in `toCreate` and `toStart`, and awake ones stand
 * on the step lists in order of serial. `DestroyPending` switches off all that was listed as
 * destroyed, stops its sequences, takes it off the raw-pointer lists and frees it last. Component
 * code may add or destroy things while a loop here runs, so several loops take their list away
 * first, go by index or move a cursor.
 */
#include "engine/scene/world.h"

#include <fmt/core.h>

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/scene/guard.h"
#include "engine/scene/sequence_runner.h"

namespace lf {
namespace {

// A stall counts for no more than this, so that it does not eat the alarm clock.
constexpr float kLongestFrame = 0.1f;
// Sums of rounded frame times can end a hair below 1/60, and the step would then slip to the next
// frame.
constexpr double kStepSlack = 1e-6;

/// Addresses that are looked up without visiting what they point to. A sieve of their bits turns
/// away nearly all that are not among them before the search.
template <class T>
class AddressSet {
 public:
  explicit AddressSet(std::vector<T*> addresses) : sorted(std::move(addresses)) {
    std::ranges::sort(sorted);
    for (const T* address : sorted) sieve.set(Slot(address));
  }

  // A clear bit proves absence, but a set one proves nothing: addresses 65536 bytes apart (4096
  // slots of 16) share a slot, so the search decides.
  bool Contains(const T* address) const {
    return sieve.test(Slot(address)) && std::ranges::binary_search(sorted, address);
  }

 private:
  static constexpr size_t kSlots = 4096;
  // Allocations are 16 bytes apart at the least.
  static size_t Slot(const T* address) { return (reinterpret_cast<uintptr_t>(address) >> 4) % kSlots; }

  std::vector<T*> sorted;
  std::bitset<kSlots> sieve;
};

}  // namespace

World::World(uint64_t seed)
    : sequences(std::make_unique<SequenceRunner>(*this)), rulesRandom(seed), looksRandom(~seed) {}

World::~World() { Clear(); }

Object& World::Create(std::string name, Vec3 position) {
  Object& object = *objects.emplace_back(new Object(*this, std::move(name)));
  object.localPosition = position;
  return object;
}

Object& World::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation) {
  Object* made = nullptr;
  Wire([&] {
    made = &prefab(*this);
    made->SetPosition(position);
    made->SetRotation(rotation);
  });
  return *made;
}

Object& World::Instantiate(const Prefab& prefab, Object& parent) {
  Object* made = nullptr;
  Wire([&] {
    made = &prefab(*this);
    made->SetParent(&parent, Keep::LocalPlacement);
  });
  return *made;
}

void World::Wire(const std::function<void()>& build) {
  ++wiringDepth;
  try {
    build();
  } catch (...) {
    // The depth must come back down on a throw too, or no later build would reach 0. What was
    // queued stays in `toCreate` for the next `CreatePending`.
    --wiringDepth;
    throw;
  }
  if (--wiringDepth == 0) CreatePending();
}

void World::CreatePending() {
  while (!toCreate.empty()) {
    // The list is taken away before it is walked, because a creation step may add to it; the outer
    // loop goes on until nothing was added.
    for (const Ref<Component>& component : std::exchange(toCreate, {})) {
      if (component) component->Refresh();
    }
  }
}

Object* World::FindByName(std::string_view name) const {
  for (const auto& object : objects) {
    if (object->name == name && Findable(*object)) return object.get();
  }
  return nullptr;
}

Object* World::FindByTag(std::string_view tag) const {
  for (const auto& object : objects) {
    if (object->tag == tag && Findable(*object)) return object.get();
  }
  return nullptr;
}

Object& World::GetByName(std::string_view name) const {
  if (Object* found = FindByName(name)) return *found;
  throw std::logic_error(fmt::format("no object is named \"{}\"", name));
}

Object& World::GetByTag(std::string_view tag) const {
  if (Object* found = FindByTag(tag)) return *found;
  throw std::logic_error(fmt::format("no object is tagged \"{}\"", tag));
}

size_t World::NextServiceIndex() {
  // The counter serves the whole process, so a type has the same index in every world, and a world
  // may have gaps: filling slot 3 first leaves slots 0 to 2 null.
  static size_t next = 0;
  return next++;
}

void*& World::ServiceSlot(size_t index) {
  if (index >= services.size()) services.resize(index + 1);
  return services[index];
}

void* World::ProvidedService(size_t index) const {
  if (index >= services.size() || !services[index]) throw std::logic_error("a service is not provided");
  return services[index];
}

// Clamped because the slack can leave `unstepped` just below 0, and before the steps are taken it
// can hold several whole ones.
float World::FixedStepFraction() const { return Clamp01(static_cast<float>(unstepped / kFixedStep)); }

void World::BeginFrame(float realSeconds) {
  ++frame;
  realDeltaTime = std::clamp(realSeconds, 0.0f, kLongestFrame);
  // Scaled after the clamp: a stall of 0.25 s at scale 2 gives 0.1 s of real time and 0.2 s of
  // game time, which is 12 fixed steps.
  deltaTime = holds > 0 ? 0 : realDeltaTime * timeScale;
  realTime += realDeltaTime;
  time += deltaTime;
  unstepped += deltaTime;
}

void World::StartPending() {
  for (CreatePending(); !toStart.empty(); CreatePending()) {
    std::vector<Ref<Component>> batch = std::exchange(toStart, {});
    // Freed components must go first, since the sort reads each one.
    std::erase(batch, nullptr);
    std::stable_sort(batch.begin(), batch.end(),
                     [](const auto& a, const auto& b) { return a->StartOrder() < b->StartOrder(); });
    for (const Ref<Component>& component : batch) {
      // An earlier start in the batch may have switched this one off, and the same one may be
      // queued twice.
      if (component->started || !component->awake) continue;
      component->started = true;
      Guard(*component, [&] { component->OnStart(); });
    }
  }
}

// By index, because a step may add components; those have not started, so they are left out.
template <class Call>
void World::ForEachRunning(const Call& call) {
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (component.Running()) Guard(component, [&] { call(component); });
  }
}

void World::RunStep(Step step, void (Component::*call)()) {
  SweepStepLists();
  runningStep = static_cast<size_t>(step);
  const std::vector<Component*>& takers = stepTakers[runningStep];
  for (stepCursor = 0; stepCursor < std::ssize(takers); ++stepCursor) {
    Component& component = *takers[static_cast<size_t>(stepCursor)];
    if (component.Running()) Guard(component, [&] { (component.*call)(); });
  }
  runningStep = kStepCount;
}

// One that left and came back before the lists were swept is still on them.
void World::JoinSteps(Component& component) {
  for (size_t step = 0; step < kStepCount; ++step) {
    if ((component.unusedSteps >> step) & 1) continue;
    std::vector<Component*>& takers = stepTakers[step];
    const auto place = std::ranges::lower_bound(takers, component.serial, {}, &Component::serial);
    if (place != takers.end() && *place == &component) continue;
    // Keeps the cursor on the component being run. With serials 2, 5, 9 and 5 running at place 1,
    // a joining 3 takes place 1 and moves 5 to place 2; without the shift 5 would run twice.
    if (step == runningStep && place - takers.begin() <= stepCursor) ++stepCursor;
    takers.insert(place, &component);
  }
}

void World::DropUnusedStep(Component& component, Step step) {
  component.unusedSteps |= 1u << static_cast<size_t>(step);
  stepListsStale = true;
}

// Leaving waits for this, so that nothing drops off a list while its step runs, and so that destroying
// many components costs one pass.
void World::SweepStepLists() {
  if (!std::exchange(stepListsStale, false)) return;
  for (size_t step = 0; step < kStepCount; ++step) {
    std::erase_if(stepTakers[step], [step](const Component* component) {
      return !component->awake || ((component->unusedSteps >> step) & 1);
    });
  }
}

bool World::TakeFixedStep() {
  if (unstepped + kStepSlack < kFixedStep) return false;
  unstepped -= kFixedStep;
  RunStep(Step::Fixed, &Component::OnFixedStep);
  return true;
}

void World::RunFrameSteps() { RunStep(Step::Frame, &Component::OnFrame); }

void World::ResumeSequences() { sequences->ResumeDue(); }

void World::RunAfterFrameSteps() { RunStep(Step::AfterFrame, &Component::OnAfterFrame); }

void World::ResumeEndOfFrameSequences() { sequences->ResumeEndOfFrame(); }

void World::ReportPause(bool paused) {
  ForEachRunning([paused](Component& component) { component.OnPause(paused); });
}

void World::ReportFocus(bool focused) {
  ForEachRunning([focused](Component& component) { component.OnFocus(focused); });
}

std::vector<Object*> World::MarkDoomedTrees() {
  std::vector<Object*> doomedObjects = destroyedObjects;
  // The list grows while it is walked, so the loop reaches every level below, by index since
  // growing may move the elements. A child destroyed along with its parent comes in twice, and
  // `unique` drops the second.
  for (size_t i = 0; i < doomedObjects.size(); ++i) {
    doomedObjects[i]->doomed = true;
    doomedObjects.insert(doomedObjects.end(), doomedObjects[i]->children.begin(),
                         doomedObjects[i]->children.end());
  }
  std::ranges::sort(doomedObjects);
  const auto [end, last] = std::ranges::unique(doomedObjects);
  doomedObjects.erase(end, last);
  return doomedObjects;
}

void World::DestroyPending() {
  if (!anyDoomed) return sequences->Sweep();

  // Switching off may doom more, and nothing is freed until all of it has been switched off. Each round
  // switches off, in the order they were made, the components that were doomed as it began, and those
  // doomed during it along with their own objects that come later in that order.
  const auto bySerial = [](const Component* a, const Component* b) { return a->serial > b->serial; };
  // A heap with the lowest serial on top.
  std::vector<Component*> queue;
  while (std::exchange(anyDoomed, false)) {
    const uint64_t roundEnd = lastSerial;
    uint64_t reached = 0;
    const auto enqueue = [&](Component& component) {
      // Serials must start above 0, or the first would be skipped. If 7 is being switched off and
      // dooms an object with components 5 and 8, then 8 still goes in this round, before a waiting
      // 9, and 5 is left to a later one.
      if (component.serial <= reached || component.serial > roundEnd) return;
      queue.push_back(&component);
      std::ranges::push_heap(queue, bySerial);
    };
    for (Object* object : MarkDoomedTrees()) {
      for (const auto& component : object->components) enqueue(*component);
    }
    for (Component* component : destroyedComponents) enqueue(*component);
    size_t objectsSeen = destroyedObjects.size();
    size_t componentsSeen = destroyedComponents.size();
    while (!queue.empty()) {
      std::ranges::pop_heap(queue, bySerial);
      Component& component = *queue.back();
      queue.pop_back();
      if (component.serial <= reached) continue;
      reached = component.serial;
      // Marked first, so that searches no longer find it while it is switched off.
      component.doomed = true;
      component.SetEnabled(false);
      for (; objectsSeen < destroyedObjects.size(); ++objectsSeen) {
        for (const auto& own : destroyedObjects[objectsSeen]->components) enqueue(*own);
      }
      for (; componentsSeen < destroyedComponents.size(); ++componentsSeen)
        enqueue(*destroyedComponents[componentsSeen]);
    }
  }
  // Sequences are stopped and their frames freed while the components they may use still exist.
  // The step lists are swept here too, because that sweep reads the components.
  sequences->StopDoomed();
  sequences->Sweep();
  SweepStepLists();

  const std::vector<Object*> doomedObjects = MarkDoomedTrees();
  std::vector<Component*> doomedComponents = destroyedComponents;
  // Only these objects have lists that change: those that go, the owners of single components, and
  // the parents of destroyed objects.
  std::vector<Object*> touched = doomedObjects;
  for (const Object* object : doomedObjects) {
    for (const auto& component : object->components) doomedComponents.push_back(component.get());
  }
  for (const Component* component : destroyedComponents) touched.push_back(component->owner);
  for (const Object* object : destroyedObjects) {
    if (object->parent) touched.push_back(object->parent);
  }
  // Looked up by address, so that the world's lists are read without visiting what they point to.
  const AddressSet doomedComponentSet(std::move(doomedComponents));
  const AddressSet touchedSet(std::move(touched));
  const AddressSet doomedObjectSet(doomedObjects);
  // What is freed below may destroy more, which waits for the next frame.
  destroyedObjects.clear();
  destroyedComponents.clear();

  // Raw pointers go before their targets. The next loop frees components but still reads `doomed`
  // on child objects, so `objects` is cut down last.
  std::erase_if(components, [&](const Component* c) { return doomedComponentSet.Contains(c); });
  for (const auto& object : objects) {
    if (!touchedSet.Contains(object.get())) continue;
    std::erase_if(object->components, [](const auto& component) { return component->doomed; });
    std::erase_if(object->children, [](const Object* child) { return child->doomed; });
  }
  std::erase_if(objects, [&](const auto& object) { return doomedObjectSet.Contains(object.get()); });
}

void World::UnloadScenes() {
  for (const auto& object : objects) {
    // Only roots are asked: what lies below a persistent one stays, and what lies below another
    // goes with it, whatever its own flag.
    if (!object->parent && !object->persistent) object->Destroy();
  }
  DestroyPending();
}

void World::Clear() {
  for (const auto& object : objects) object->Destroy();
  DestroyPending();
}

}  // namespace lf
