#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/scene/ref.h"

namespace lf {

class Collider;
class Simulation;
struct ColliderProxy;

/// Finds the bodies inside each trigger, and tells both objects what changed since the last step.
class Triggers {
 public:
  void Report(const Simulation& simulation);

 private:
  struct Touch {
    /// The serials of the two colliders. Lists of touches are sorted by it.
    std::pair<uint64_t, uint64_t> key;
    Ref<Collider> trigger;
    Ref<Collider> visitor;
  };

  void FindTouches(const Simulation& simulation);

  std::vector<Touch> touches;
  std::vector<Touch> lastTouches;
  /// The bodies' colliders, by layer.
  std::array<std::vector<ColliderProxy*>, kLayerCount> visitors;
};

}  // namespace lf
