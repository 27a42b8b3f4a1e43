#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace lf {

class Animator;
class HandIk;

/// Plays the enabled animators, and then solves the hands.
class Animation {
 public:
  void Advance(float gameSeconds, float realSeconds);

 private:
  friend class Animator;
  friend class HandIk;

  // A pose may switch objects off, so entries are emptied at once and dropped later.
  std::vector<Ref<Animator>> animators;
  std::vector<Ref<HandIk>> solvers;
};

}  // namespace lf
