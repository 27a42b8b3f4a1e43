/*
 * Lists an agent with the world's Navigation while it is enabled, and clears its movement when it
 * is disabled.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_route.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/world.h"

namespace lf {

NavAgent::NavAgent() : route(std::make_unique<NavRoute>()) {}

// Defined here, where NavRoute is a complete type.
NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() { world().Service<Navigation>().agents.push_back(this); }

void NavAgent::OnDisable() {
  std::erase(world().Service<Navigation>().agents, this);
  route->LeaveSurface();
  destination.reset();
  velocity = {};
}

}  // namespace lf
