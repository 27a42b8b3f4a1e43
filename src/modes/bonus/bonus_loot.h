#pragma once

#include "actors/loot/valuable.h"

namespace lf {

class BonusManager;

/// Loose loot of the bonus level. Once locked it stays locked.
class BonusLoot : public Valuable {
 public:
  /// If not, it can be taken only from the side of smaller z.
  bool allSides = true;

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<BonusManager> bManager;
};

}  // namespace lf
