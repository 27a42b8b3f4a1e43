#pragma once

#include "engine/scene/event.h"

namespace lf {

/// Turns the finger's landing and lifting into the two global touch events.
class PlayerInput : public Component {
 public:
  using ClickAction = Event<>;

  static inline ClickAction OnInputDown;
  static inline ClickAction OnInputUp;

 private:
  void OnFrame() override;
};

}  // namespace lf
