#pragma once

#include <chrono>
#include <iosfwd>

namespace lf {

class Session;

using BenchClock = std::chrono::steady_clock;

/// Stages two fights on the largest map, draws every frame of them, and writes one line of JSON. It
/// writes the save that it needs. `launch` is when the program began.
void Bench(Session& session, BenchClock::time_point launch, std::ostream& out);

}  // namespace lf
