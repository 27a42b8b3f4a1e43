#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/nav_surface.h"

namespace lf {

class NavRoute;

/// Walks its object over a surface, around other agents, and exactly onto its destination. It never
/// turns the object. When it is enabled, or its object is moved by hand, it snaps to the surface
/// from any height. Until its surface is baked it stands still.
class NavAgent : public Component {
 public:
  NavKind kind = NavKind::General;
  float speed = 3.5f;
  float acceleration = 40;
  /// The room it keeps from other agents.
  float radius = 0.5f;
  /// The height of the object above the floor.
  float baseOffset = 1;
  /// At 0 it arrives exactly, and nobody pushes it off the spot.
  float stoppingDistance = 0;
  /// It brakes and waits, and keeps its destination.
  bool stopped = false;

  NavAgent();
  ~NavAgent() override;

  /// Cheap enough for every frame. It walks to the nearest point that it can reach; height is ignored.
  void SetDestination(Vec3 point) { destination = point; }
  /// Empty until one is set, and again once the agent is disabled.
  std::optional<Vec3> Destination() const { return destination; }
  /// Zero while disabled.
  Vec3 Velocity() const { return velocity; }

 private:
  friend class Navigation;

  void OnEnable() override;
  void OnDisable() override;

  std::optional<Vec3> destination;
  Vec3 velocity{0};
  std::unique_ptr<NavRoute> route;
};

}  // namespace lf
