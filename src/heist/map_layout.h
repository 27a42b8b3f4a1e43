#pragma once

#include <array>

#include "engine/scene/object.h"

namespace lf {

/// A heist map as the heist reads it: by the order of the children under the object tagged "Level".
class MapLayout {
 public:
  static constexpr int kSpawnGroups = 3;
  static constexpr int kPointsPerGroup = 2;
  /// The guide's children that are arrows, and those that are barriers, in the order of its steps.
  static constexpr std::array<int, 3> kGuideArrows{0, 1, 4};
  static constexpr std::array<int, 2> kGuideBarriers{2, 3};

  explicit MapLayout(Object& root) : root(root) {}

  Object& Truck() const { return Fixed(0); }
  Object& Steal() const { return Fixed(1); }
  Object& Player() const { return Fixed(2); }
  /// The groups are front, mid and top.
  Object& SpawnPoint(int group, int point) const { return Fixed(kFirstSpawnGroup + group).Child(point); }
  /// Each of its children is one valuable.
  Object& Valuables() const { return root.Child(1); }

  /// Null on a map without guides.
  Object* Guides() const {
    Object& last = root.Child(root.ChildCount() - 1);
    return last.name == "Guides" && last.ChildCount() > 0 ? &last : nullptr;
  }

 private:
  /// The fixed positions are the truck, the steal spot and the player, then the spawn groups.
  static constexpr int kFirstSpawnGroup = 3;

  Object& Fixed(int index) const { return root.Child(0).Child(index); }

  Object& root;
};

}  // namespace lf
