#pragma once

#include <string>

#include "engine/ui/image.h"

namespace lf {

/// A heist map as the player sees it named.
struct LevelInfo {
  Sprite icon;
  std::string name;
  std::string description;
};

}  // namespace lf
