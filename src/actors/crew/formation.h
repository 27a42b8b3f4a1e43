#pragma once

#include "engine/math/random.h"
#include "engine/scene/sequence.h"

namespace lf {

/// A follower's place near the player, drawn anew every few seconds so that the crew mills about.
struct Formation {
  /// Half the side of the square that the place is drawn from.
  float offset = 3.5f;
  /// The place is never nearer to the player than this.
  float fromPlayer = 1.7f;
  /// From the player.
  Vec3 place{0};

  /// Runs for ever. Start it on the component that holds this formation.
  Sequence ChangeOffset(Random& random) {
    constexpr Vec2 kSecondsBetweenDraws{2, 5};
    while (true) {
      do {
        place = {random.Range(-offset, offset), 0, random.Range(-offset, offset)};
      } while (glm::length(place) < fromPlayer);
      co_await Seconds(random.Range(kSecondsBetweenDraws.x, kSecondsBetweenDraws.y));
    }
  }
};

}  // namespace lf
