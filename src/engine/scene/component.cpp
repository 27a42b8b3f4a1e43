/*
 * Moves a component through its life and connects it to the world's services. Refresh compares the
 * state that the component should be in with the one it is in, and calls the hooks that are due;
 * SetEnabled and a change of the object's activity both lead there. The base versions of the frame
 * and contact steps do no work but opt the component out of further calls.
 */
#include "engine/scene/component.h"

#include "engine/scene/guard.h"
#include "engine/scene/sequence_runner.h"
#include "engine/scene/world.h"

namespace lf {

void Component::SetEnabled(bool on) {
  if (enabled == on) return;
  enabled = on;
  // Before creation only the flag changes; Refresh reads it when creation comes.
  if (created) Refresh();
}

void Component::DestroyComponent() {
  if (!doomed) home->destroyedComponents.push_back(this);
  doomed = true;
  home->anyDoomed = true;
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  if (!owner->Active()) return {};
  return home->sequences->Start(*this, std::move(sequence));
}

void Component::StopAllSequences() { home->sequences->StopAllOf(*this); }

void Component::Refresh() {
  if (!created) {
    // `created` stays false here, so a later Refresh tries again.
    if (!owner->Active() || home->wiringDepth > 0) return;
    // Set before the hook, so that a SetEnabled inside OnCreate cannot run OnCreate again.
    created = true;
    Guard(*this, [this] { OnCreate(); });
  }
  const bool due = enabled && owner->Active();
  if (due == awake) return;
  // Also set before its hook: if OnEnable disables the component, the nested Refresh sees it awake
  // and calls OnDisable.
  awake = due;
  if (awake) {
    home->JoinSteps(*this);
  } else {
    home->LeaveSteps();
  }
  // A component that is disabled and enabled again before it has started is added again.
  if (awake && !started) home->toStart.emplace_back(this);
  Guard(*this, [this] {
    if (awake) {
      OnEnable();
    } else {
      OnDisable();
    }
  });
}

void Component::OnFixedStep() { home->DropUnusedStep(*this, World::Step::Fixed); }
void Component::OnFrame() { home->DropUnusedStep(*this, World::Step::Frame); }
void Component::OnAfterFrame() { home->DropUnusedStep(*this, World::Step::AfterFrame); }

// The bit makes Object::Report skip this component for that contact from then on, so an override
// that calls the base version silences itself too.
void Component::OnEnter(Collider& /*other*/) { unheardContacts |= Object::ContactBit(Contact::Enter); }
void Component::OnStay(Collider& /*other*/) { unheardContacts |= Object::ContactBit(Contact::Stay); }
void Component::OnLeave(Collider& /*other*/) { unheardContacts |= Object::ContactBit(Contact::Leave); }

float Component::dt() const { return home->DeltaTime(); }
Random& Component::random() const { return home->RulesRandom(); }
Scenes& Component::scenes() const { return home->Service<Scenes>(); }
Input& Component::input() const { return home->Service<Input>(); }
Preferences& Component::prefs() const { return home->Service<Preferences>(); }
SaveStore& Component::saves() const { return home->Service<SaveStore>(); }

}  // namespace lf
