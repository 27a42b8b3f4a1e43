#pragma once

#include "engine/scene/object.h"

namespace lf {

/// An arm or a leg: two bones that each hang along their own -y, the lower a child of the upper.
/// Points are in the space of the upper bone's parent, so the figure's scale does not matter.
struct Limb {
  Ref<Object> upper;
  Ref<Object> lower;
  float lowerLength = 0;
  /// Where the elbow or the knee points.
  Vec3 bendHint{0, -1, -1};

  /// Where the hand or the foot is.
  Vec3 Tip() const;
  /// Turns both bones so that the tip comes as near to `goal` as it can.
  void Reach(Vec3 goal) const;
};

}  // namespace lf
