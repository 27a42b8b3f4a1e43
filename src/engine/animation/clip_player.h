#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/animator.h"

namespace lf {

/// Holds named clips and plays nothing until `Play` names one.
class ClipPlayer : public Animator {
 public:
  ClipPlayer() { AddState({}, {}); }

  ClipPlayer& AddClip(std::string name, Clip clip) {
    AddState(std::move(name), std::move(clip));
    return *this;
  }
};

}  // namespace lf
