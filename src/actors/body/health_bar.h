#pragma once

#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace lf {

/// Keeps an actor's health bar on show for a while after each hit.
class BarTimer {
 public:
  void ShowFor(float seconds) { left = seconds; }

  void Hide(Slider& bar) {
    left = 0;
    bar.object().SetActive(false);
  }

  void Step(Slider& bar, float dt) {
    bar.object().SetActive(left > 0);
    if (left > 0) left -= dt;
  }

 private:
  float left = 0;
};

}  // namespace lf
