#pragma once

#include <algorithm>

#include "engine/math/math.h"

namespace lf {

/// Where a following helper should head so as to keep out of the player's way: the player walks
/// through their crew, and a helper in front of them would hide them.
struct MakeWay {
  /// Half the width of the lane that a walking player keeps clear before them.
  float lane = 1.3f;
  /// How far ahead the lane reaches, in seconds of the player's walk, and at least.
  float aheadSeconds = 0.8f;
  float aheadLeast = 2;
  /// Slower than this the player is standing, and the crew needs to keep out of nobody's lane.
  float slowest = 0.5f;
  /// A helper on its way to another place goes round the player at this distance, not through them.
  float keep = 1.2f;

  /// `place` is where the helper would head for, `self` where it stands. A place in the lane moves
  /// to its edge, and a helper standing in it first steps out, to the side that it is already on.
  Vec3 Destination(Vec3 player, Vec3 playerVelocity, Vec3 self, Vec3 place) const {
    const Vec3 walk = Flat(playerVelocity);
    const float speed = glm::length(walk);
    if (speed < slowest) return GoRound(player, self, place);
    const Vec3 forward = walk / speed;
    const Vec3 right = glm::cross(kUp, forward);
    const float reach = std::max(aheadLeast, speed * aheadSeconds);
    const auto inLane = [&](Vec3 point, float behind) {
      const Vec3 offset = Flat(point - player);
      const float ahead = glm::dot(offset, forward);
      return ahead > -behind && ahead < reach && std::abs(glm::dot(offset, right)) < lane;
    };
    const auto toEdge = [&](Vec3 point, float side) {
      return point + right * (side * lane - glm::dot(Flat(point - player), right));
    };
    const float selfAside = glm::dot(Flat(self - player), right);
    if (inLane(self, lane)) return toEdge(self, selfAside < 0 ? -1.0f : 1.0f);
    if (!inLane(place, 0)) return place;
    // It keeps to its own side of the player rather than cross before them.
    return toEdge(place, selfAside < 0 ? -1.0f : 1.0f);
  }

 private:
  /// The place, or a point beside the player while the straight way there runs through them.
  Vec3 GoRound(Vec3 player, Vec3 self, Vec3 place) const {
    const Vec3 way = Flat(place - self);
    const float length = glm::length(way);
    if (length < 1e-3f) return place;
    const Vec3 along = way / length;
    const float nearest = std::clamp(glm::dot(Flat(player - self), along), 0.0f, length);
    const Vec3 off = Flat(self + along * nearest - player);
    if (glm::length(off) >= keep) return place;
    const Vec3 side = glm::length(off) > 1e-3f ? glm::normalize(off) : glm::cross(kUp, along);
    return Flat(player) + side * (keep + lane) + along * keep + kUp * place.y;
  }
};

}  // namespace lf
