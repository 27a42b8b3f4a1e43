#pragma once

#include "engine/scene/component.h"

namespace lf {

/// Where the generic upgrades keep their values. The frame knows it only through this: the game
/// controller has it load them with the balance, and a purchase has it save them.
class UpgradeValuesStore : public Component {
 public:
  virtual void LoadValues() = 0;
  virtual void SaveValues() = 0;
};

}  // namespace lf
