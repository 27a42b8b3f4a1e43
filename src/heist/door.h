#pragma once

#include <vector>

#include "engine/animation/animator.h"

namespace lf {

/// An automatic door: open while someone it answers to is alive in its trigger.
class Door : public Component {
 public:
  Ref<Animator> anim;
  /// How many of those are inside.
  int objects = 0;
  /// Answers to enemies only.
  bool sideDoor = false;

 private:
  void OnEnter(Collider& other) override;
  void OnLeave(Collider& other) override;
  void OnFrame() override;

  bool Counts(const Object& body) const;

  std::vector<Ref<Collider>> inside;
};

}  // namespace lf
