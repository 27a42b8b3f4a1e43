/*
 * Runs started coroutines from one wait to the next. Starting one resumes it at once, up to its
 * first wait; from then on the two resume passes go over the entries and resume what is due
 * through its innermost handle. Stopping only sets a flag that both passes read, and `Sweep` frees
 * the entry later.
 */
#include "engine/scene/sequence_runner.h"

#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace lf {
namespace {

// Six frames of 1/60 s must count as 0.1 s, however the sum rounds.
constexpr double kClockSlack = 1e-5;

}  // namespace

struct SequenceRunner::Entry : SequenceRun {
  Entry(Component& owner, Sequence sequence) : owner(owner), sequence(std::move(sequence)) {}

  bool Alive() const { return !over && owner; }

  Ref<Component> owner;
  Sequence sequence;
  uint64_t suspendedInFrame = 0;
  double dueAt = 0;
};

SequenceHandle SequenceRunner::Start(Component& owner, Sequence sequence) {
  const auto entry = std::make_shared<Entry>(owner, std::move(sequence));
  entry->innermost = entry->sequence.handle;
  entry->sequence.handle.promise().run = entry.get();
  entries.push_back(entry);
  Resume(*entry);
  return SequenceHandle(entry);
}

void SequenceRunner::StopAllOf(const Component& owner) {
  for (const auto& entry : entries) entry->over |= entry->owner.Get() == &owner;
}

void SequenceRunner::StopInactive() {
  for (const auto& entry : entries) entry->over = !entry->Alive() || !entry->owner->object().Active();
}

void SequenceRunner::StopDoomed() {
  // The owner may be gone, so `Alive` must be tested before it is read.
  for (const auto& entry : entries) entry->over = !entry->Alive() || entry->owner->doomed;
}

void SequenceRunner::ResumeDue() {
  // The count is taken first and entries are reached by index, because a resumed sequence may
  // start others and make the list grow.
  for (size_t i = 0, count = entries.size(); i < count; ++i) {
    if (Due(*entries[i])) Resume(*entries[i]);
  }
}

void SequenceRunner::ResumeEndOfFrame() {
  for (size_t i = 0, count = entries.size(); i < count; ++i) {
    if (entries[i]->Alive() && entries[i]->wait.kind == Wait::Kind::EndOfFrame) Resume(*entries[i]);
  }
}

void SequenceRunner::Sweep() {
  std::erase_if(entries, [](const auto& entry) { return !entry->Alive(); });
}

bool SequenceRunner::Due(const Entry& entry) const {
  // A wait of 0 is due by the clock at once; only the frame test puts it off to the next frame.
  if (!entry.Alive() || entry.suspendedInFrame == world.Frame()) return false;
  switch (entry.wait.kind) {
    case Wait::Kind::GameTime:
      return world.Time() + kClockSlack >= entry.dueAt;
    case Wait::Kind::RealTime:
      return world.RealTime() + kClockSlack >= entry.dueAt;
    case Wait::Kind::Condition: {
      bool holds = false;
      Guard(*entry.owner, [&] { holds = entry.condition(); });
      return holds;
    }
    case Wait::Kind::EndOfFrame:
      break;
  }
  return false;
}

void SequenceRunner::Resume(Entry& entry) {
  // An inner sequence that ends goes straight on in its caller, so this returns at a wait or when
  // the outermost is done.
  entry.innermost.resume();
  if (entry.sequence.handle.done()) {
    entry.over = true;
    Guard(*entry.owner, [&] { entry.sequence.await_resume(); });
    return;
  }
  entry.suspendedInFrame = world.Frame();
  entry.dueAt =
      (entry.wait.kind == Wait::Kind::RealTime ? world.RealTime() : world.Time()) + entry.wait.seconds;
}

}  // namespace lf
