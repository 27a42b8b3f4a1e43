/*
 * Works out which solid colliders of bodies lie inside each trigger and tells both objects whether
 * a touch began, goes on or ended. Each `Report` turns the current touches into the last ones, has
 * `FindTouches` build a new list, then walks the two side by side. That comparison depends on both
 * lists being sorted by serial pair.
 */
#include "engine/physics/triggers.h"

#include <algorithm>

#include "engine/physics/simulation.h"
#include "engine/scene/object.h"

namespace lf {
namespace {

void TellBoth(Contact contact, const Ref<Collider>& trigger, const Ref<Collider>& visitor) {
  if (!trigger || !visitor) return;
  trigger->object().Report(contact, *visitor);
  visitor->object().Report(contact, *trigger);
}

}  // namespace

void Triggers::FindTouches(const Simulation& simulation) {
  for (std::vector<ColliderProxy*>& layer : visitors) layer.clear();
  for (ColliderProxy* collider : simulation.Colliders()) {
    // A visitor needs a body and must not itself be a trigger, so two triggers cannot touch each
    // other.
    if (!collider->body || collider->collider.IsTrigger()) continue;
    collider->Refresh();
    visitors[static_cast<size_t>(collider->collider.object().layer)].push_back(collider);
  }

  touches.clear();
  for (ColliderProxy* trigger : simulation.Colliders()) {
    if (!trigger->collider.IsTrigger() || (trigger->body && trigger->body->body.IsKinematic())) continue;
    trigger->Refresh();
    const Object& home = trigger->collider.object();
    const size_t first = touches.size();
    for (int layer = 0; layer < kLayerCount; ++layer) {
      if (!simulation.LayersMeet(home.layer, layer)) continue;
      for (const ColliderProxy* visitor : visitors[static_cast<size_t>(layer)]) {
        if (&visitor->collider.object() != &home && trigger->Touches(*visitor)) {
          touches.push_back({{trigger->serial, visitor->serial}, trigger->collider, visitor->collider});
        }
      }
    }
    // Touches of one trigger share the first half of the key, so this orders them by visitor. The
    // whole list is sorted as long as `Colliders()` yields triggers by rising serial.
    std::sort(touches.begin() + static_cast<ptrdiff_t>(first), touches.end(),
              [](const Touch& a, const Touch& b) { return a.key < b.key; });
  }
}

void Triggers::Report(const Simulation& simulation) {
  // Must come before the search, which clears `touches` and would lose the last step's result.
  touches.swap(lastTouches);
  FindTouches(simulation);
  // Both lists are sorted by key, so a walk along one finds what the other holds.
  const auto walk = [](const std::vector<Touch>& list, const std::vector<Touch>& other, auto tell) {
    // `next` moves forward across the whole walk, so the cost is linear. With keys (1,2), (1,5)
    // against (1,5), the first is unmatched and the second matched.
    auto next = other.begin();
    for (const Touch& touch : list) {
      while (next != other.end() && next->key < touch.key) ++next;
      tell(touch, next != other.end() && next->key == touch.key);
    }
  };
  walk(lastTouches, touches, [](const Touch& touch, bool holds) {
    if (!holds) TellBoth(Contact::Leave, touch.trigger, touch.visitor);
  });
  walk(touches, lastTouches, [](const Touch& touch, bool held) {
    TellBoth(held ? Contact::Stay : Contact::Enter, touch.trigger, touch.visitor);
  });
}

}  // namespace lf
