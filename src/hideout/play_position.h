#pragma once

#include "engine/animation/animator.h"

namespace lf {

class HideoutManager;

/// Offers the play button while the player stands on the hideout's play position.
class PlayPosition : public Component {
 public:
  Ref<Animator> playButton;

 private:
  void OnStart() override;
  void OnEnter(Collider& other) override;
  void OnLeave(Collider& other) override;

  Ref<HideoutManager> hideoutManager;
};

}  // namespace lf
