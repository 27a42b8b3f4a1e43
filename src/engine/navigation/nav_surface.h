#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace lf {

class NavMesh;

/// Which surface an agent walks on.
enum class NavKind { General, Crew };

/// Where the agents of one kind can walk: the floor, less a margin around whatever stands on it.
class NavSurface : public Component {
 public:
  NavKind kind = NavKind::General;
  /// The scenery that counts: solid, enabled colliders without a body.
  LayerMask layers = kAllLayers;
  /// The ground that is baked, as world (x, z). Keep it tight: the bake's time grows with it.
  Vec2 boundsMin{-kInfinity};
  Vec2 boundsMax{kInfinity};
  /// Scenery whose top is within a step of this height is floor, and what is taller is in the way.
  float floorLevel = 0;
  float agentRadius = 0.5f;
  /// For scenes in which no rule calls `Bake`.
  bool bakeOnStart = false;

  NavSurface();
  ~NavSurface() override;

  /// Builds the surface from the scenery and the obstacles as they stand now, or takes the one that was
  /// built from the same before, if `Navigation::bakeFolder` keeps it.
  void Bake();
  /// Whether the last `Bake` took a kept surface.
  bool Reused() const { return reused; }

  /// The nearest walkable point on the floor within `reach` horizontally, from any height.
  std::optional<Vec3> NearestPoint(Vec3 point, float reach = 4) const;

  struct Path {
    /// On the floor, from the start to the end. Empty if either is far from the surface.
    std::vector<Vec3> corners;
    /// False if it only gets as near as it can to the walkable point nearest to the goal.
    bool complete = false;
  };
  Path FindPath(Vec3 from, Vec3 to) const;

 private:
  friend class Navigation;

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  std::unique_ptr<NavMesh> mesh;
  bool reused = false;
};

}  // namespace lf
