#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace lf {

/// Shows more of its piles of money with each completed map.
class HideoutMoney : public Component {
 public:
  static constexpr int kMapsForAllPiles = 16;

  /// Inactive at first.
  std::vector<Ref<Object>> money;

 private:
  void OnStart() override;
};

}  // namespace lf
