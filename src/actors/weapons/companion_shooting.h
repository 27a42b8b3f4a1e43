#pragma once

#include "actors/weapons/shooter.h"

namespace lf {

class CompanionMovement;

/// A helper's gun. It is silent while its helper has its hands full.
class CompanionShooting : public Shooter {
 public:
  Ref<CompanionMovement> companion;
  /// Doubles the damage if set before the gun starts.
  bool specialHelper = false;

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace lf
