#pragma once

#include "platform/stores.h"

namespace lf {

/// The gun that a map's enemies are measured against. It is fixed at the map's first attempt, so
/// upgrades bought between attempts make the map easier, and only the next map catches up.
struct ZoneData {
  float damage = 0;
  float fireRate = 0;
  /// For the placed enemies, and for those of the waves.
  float DPS = 0;
  float DPSComing = 0;

  static float Dps(float damage, float fireRate) { return damage * (1 / fireRate) * 2; }

  /// The saved record if it is this map's and one that the upgrades could have given; otherwise a new
  /// one, which it saves.
  static ZoneData LoadOrStart(Preferences& prefs);
};

}  // namespace lf
