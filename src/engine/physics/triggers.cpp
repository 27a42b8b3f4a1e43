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
    std::sort(touches.begin() + static_cast<ptrdiff_t>(first), touches.end(),
              [](const Touch& a, const Touch& b) { return a.key < b.key; });
  }
}

void Triggers::Report(const Simulation& simulation) {
  touches.swap(lastTouches);
  FindTouches(simulation);
  const auto holds = [](const std::vector<Touch>& list, const Touch& touch) {
    return std::ranges::binary_search(list, touch.key, {}, &Touch::key);
  };
  for (const Touch& touch : lastTouches) {
    if (!holds(touches, touch)) TellBoth(Contact::Leave, touch.trigger, touch.visitor);
  }
  for (const Touch& touch : touches) {
    TellBoth(holds(lastTouches, touch) ? Contact::Stay : Contact::Enter, touch.trigger, touch.visitor);
  }
}

}  // namespace lf
