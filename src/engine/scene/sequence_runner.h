#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace lf {

/// Keeps the started sequences and resumes each when its wait is over, in the order they started.
class SequenceRunner {
 public:
  explicit SequenceRunner(const World& world) : world(world) {}

  SequenceHandle Start(Component& owner, Sequence sequence);
  void StopAllOf(const Component& owner);
  /// Stops the sequences of every object that is no longer active.
  void StopInactive();
  /// Stops those of every component that is about to be freed.
  void StopDoomed();

  void ResumeDue();
  void ResumeEndOfFrame();
  /// Frees the sequences that are over. None may be running.
  void Sweep();

 private:
  struct Entry;

  bool Due(const Entry& entry) const;
  void Resume(Entry& entry);

  const World& world;
  std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace lf
