#pragma once

#include "engine/scene/component.h"

namespace lf {

/// What the raft's buttons do. Each acts on the nearest thing to the player that it can act on, if any.
class RaftControls : public Component {
 public:
  Ref<Object> player;

  void ShowFloor() const;
  void UnlockFloor() const;
  void HitFloor() const;
  void HitPiranha() const;

 private:
  template <class T, class Suits>
  T* Nearest(Suits suits) const;
};

}  // namespace lf
