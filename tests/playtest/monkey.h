#pragma once

#include <cstdint>
#include <iosfwd>

namespace lf {

class Session;

/// Does whatever a player and a device might, at random, between spells of autopilot. Then the autopilot
/// has to finish a heist. Writes one line of JSON, or throws `PlayError` at a dead end.
void PlayMonkey(Session& session, uint64_t seed, float minutes, std::ostream& out);

/// Lets the autopilot play from wherever the game stands until a heist has ended and been left.
/// Throws `PlayError` if that does not happen.
void FinishAHeist(Session& session);

}  // namespace lf
