#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace lf {

using ObjectList = std::vector<Ref<Object>>;

/// The existing member of `candidates` with the lowest score, and the first of equals. Null if
/// there is none, or every score is `kInfinity`.
template <class Score>
Object* LowestScoring(const ObjectList& candidates, const Score& score) {
  Object* best = nullptr;
  float lowest = kInfinity;
  for (const Ref<Object>& candidate : candidates) {
    if (!candidate) continue;
    const float value = score(*candidate);
    if (value < lowest) {
      lowest = value;
      best = candidate.Get();
    }
  }
  return best;
}

inline Object* Nearest(const ObjectList& candidates, Vec3 point) {
  return LowestScoring(candidates,
                       [point](const Object& other) { return Distance(other.Position(), point); });
}

inline bool Contains(const ObjectList& list, const Object& object) {
  for (const Ref<Object>& member : list) {
    if (member.Get() == &object) return true;
  }
  return false;
}

}  // namespace lf
