#pragma once

#include "actors/loot/valuable.h"

namespace lf {

class CompanionsManager;
class LevelManager;

/// Loose loot: it needs no helper, and pays the moment the player has stood at it long enough.
class Loot : public Valuable {
 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<CompanionsManager> cManager;
  Ref<LevelManager> levelManager;
};

}  // namespace lf
