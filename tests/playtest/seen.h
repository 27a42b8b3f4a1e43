#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace lf {

class Object;
class Session;

/// How much of an actor's figure the frame shows, itself or its shape through what is before it.
struct Seen {
  /// That the figure would cover, were nothing before it.
  size_t drawn = 0;
  /// Of those, that show it.
  size_t shown = 0;

  /// 0 when it is off the screen.
  double Share() const { return drawn == 0 ? 0 : static_cast<double>(shown) / static_cast<double>(drawn); }
};

/// For each actor, in the frame as it stands. It draws several frames, so it is for looks, never for play.
std::vector<Seen> SeenOf(Session& session, std::span<const Object* const> actors);

}  // namespace lf
