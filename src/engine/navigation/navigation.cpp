#include "engine/navigation/navigation.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_route.h"
#include "engine/scene/object.h"

// Agents avoid each other softly: they veer and they nudge, but nothing another agent does can stop
// one. So a crowd squeezes through a doorway where a hard one would jam.
namespace lf {
namespace {

// This near to its destination an agent that must arrive exactly heeds nobody.
constexpr float kLastStretch = 1.2f;
constexpr float kLookAhead = 2.2f;
// How far it veers, as a share of its forward speed.
constexpr float kStrongestVeer = 0.8f;
// How sharply it veers from one straight ahead, before the veer is cut to the strongest.
constexpr float kVeerGain = 2;
// One ahead that walks slower than this share of its speed is overtaken; a faster one is followed.
constexpr float kOvertakeShare = 0.8f;
// Two on the same spot part in directions this many degrees apart for each place between them.
constexpr float kTieBreakDegrees = 67;
// The most of an overlap that one frame's nudge undoes.
constexpr float kNudgeShareOfOverlap = 0.5f;
constexpr float kNudgePerSecond = 8;
constexpr float kFastestNudge = 3;
// Keeps a nudge from cancelling a slow walk.
constexpr float kNudgeShareOfSpeed = 0.6f;
// It plans to brake more gently than it can, so that it never overshoots.
constexpr float kBrakingShare = 0.6f;

/// An agent as it stood when the frame began.
struct Walker {
  NavAgent* agent;
  const NavMesh* mesh;
  Vec3 position;
};

struct Avoidance {
  /// Toward the right of the heading, from -1 to 1.
  float veer = 0;
  Vec3 nudge{0};
};

Avoidance Avoid(const Walker& self, std::span<const Walker> crowd, Vec3 heading, float legLength) {
  const Vec3 right = glm::cross(kUp, heading);
  const float lookAhead = std::min(kLookAhead, legLength);
  Avoidance avoidance;
  for (const Walker& other : crowd) {
    const Vec3 offset = other.position - self.position;
    const float room = self.agent->radius + other.agent->radius;
    const float range = std::max(room, lookAhead);
    if (&other == &self || glm::dot(offset, offset) >= range * range) continue;

    const float distance = glm::length(offset);
    if (distance < room) {
      // Two on the very same spot part in a direction that follows from their order.
      const Vec3 tieBreak = FromYaw(static_cast<float>(&self - &other) * kTieBreakDegrees) * kForward;
      avoidance.nudge += (distance > 1e-4f ? -offset / distance : tieBreak) * (room - distance);
    }
    const float ahead = glm::dot(offset, heading);
    const float aside = glm::dot(offset, right);
    const bool catchingUp = glm::dot(other.agent->Velocity(), heading) < self.agent->speed * kOvertakeShare;
    if (ahead > 0 && ahead < lookAhead && std::abs(aside) < room && catchingUp) {
      avoidance.veer +=
          (aside > 0 ? -1.0f : 1.0f) * (1 - std::abs(aside) / room) * (1 - ahead / kLookAhead) * kVeerGain;
    }
  }
  avoidance.veer = std::clamp(avoidance.veer, -1.0f, 1.0f);
  return avoidance;
}

/// Takes one frame's step along the route, and returns the new velocity.
Vec3 Walk(const Walker& self, NavRoute& route, std::span<const Walker> crowd, float dt) {
  const NavAgent& agent = *self.agent;
  const bool walking = agent.Destination() && !agent.stopped;
  const NavRoute::Leg leg =
      walking ? route.NextLeg(*self.mesh, *agent.Destination()) : NavRoute::Leg{self.position};
  const Vec3 toEnd = Flat(leg.end) - self.position;
  const float length = glm::length(toEnd);
  const Vec3 heading = Normalized(toEnd);

  float speed = agent.speed;
  if (leg.last) {
    const float left = std::max(length - agent.stoppingDistance, 0.0f);
    speed = std::min(speed, std::sqrt(2 * agent.acceleration * kBrakingShare * left));
  }

  if (walking && leg.last && agent.stoppingDistance == 0 && length < kLastStretch) {
    speed = std::min(speed, glm::length(agent.Velocity()) + agent.acceleration * dt);
    route.MoveTo(*self.mesh, MoveTowards(route.Position(), leg.end, speed * dt));
    return (Flat(route.Position()) - self.position) / dt;
  }

  const Avoidance avoidance = Avoid(self, crowd, heading, length);
  const Vec3 wanted =
      Normalized(heading + glm::cross(kUp, heading) * (avoidance.veer * kStrongestVeer)) * speed;
  const Vec3 velocity = MoveTowards(agent.Velocity(), wanted, agent.acceleration * dt);
  const float fastestNudge = std::min(kFastestNudge, agent.speed * kNudgeShareOfSpeed);
  const Vec3 nudge = MoveTowards(
      Vec3(0), avoidance.nudge * std::min(kNudgePerSecond, kNudgeShareOfOverlap / dt), fastestNudge);
  if (velocity == Vec3(0) && nudge == Vec3(0)) return {};

  route.MoveTo(*self.mesh, route.Position() + (velocity + nudge) * dt);
  // An edge of the surface takes away the part of the velocity that runs into it.
  const Vec3 blocked = self.position + (velocity + nudge) * dt - Flat(route.Position());
  const Vec3 intoEdge = glm::length(blocked) > 1e-4f ? glm::normalize(blocked) : Vec3(0);
  return velocity - intoEdge * std::max(glm::dot(velocity, intoEdge), 0.0f);
}

}  // namespace

NavSurface* Navigation::Surface(NavKind kind) const {
  const auto surface = std::ranges::find(surfaces, kind, &NavSurface::kind);
  return surface == surfaces.end() ? nullptr : *surface;
}

void Navigation::RefreshObstacles() {
  for (const NavSurface* surface : surfaces) {
    if (surface->mesh) surface->mesh->RefreshObstacles();
  }
}

void Navigation::MoveAgents(float dt) {
  std::vector<Walker> crowd;
  crowd.reserve(agents.size());
  for (NavAgent* agent : agents) {
    const NavSurface* surface = Surface(agent->kind);
    const NavMesh* mesh = surface ? surface->mesh.get() : nullptr;
    if (mesh && agent->route->StandAt(*mesh, agent->object().Position())) {
      crowd.push_back({agent, mesh, Flat(agent->route->Position())});
    } else {
      agent->velocity = {};
    }
  }
  for (const Walker& walker : crowd) {
    NavAgent& agent = *walker.agent;
    if (dt > 0) agent.velocity = Walk(walker, *agent.route, crowd, dt);
    agent.object().SetPosition(agent.route->Position() + kUp * agent.baseOffset);
  }
}

}  // namespace lf
