/*
 * Measures a boost as the difference between the wall clock and a stamp, which is written to and
 * read from the preferences as text in the current culture.
 */
#include "frame/boost_timer.h"

#include <cmath>

#include "engine/scene/world.h"
#include "platform/culture.h"

namespace lf {

BoostTimer BoostTimer::Now(const World& world) { return BoostTimer(world.Service<WallClock>().Now()); }

BoostTimer BoostTimer::Start(const World& world, TextKey key) {
  const BoostTimer timer = Now(world);
  world.Service<Preferences>().Set(key, Culture::Current().Format(timer.start));
  return timer;
}

std::optional<BoostTimer> BoostTimer::Read(const World& world, TextKey key) {
  const auto stamp = Culture::Current().ParseDateTime(world.Service<Preferences>().Get(key));
  if (!stamp) return std::nullopt;
  return BoostTimer(*stamp);
}

std::optional<BoostTimer> BoostTimer::Resume(const World& world, TextKey key) {
  auto& prefs = world.Service<Preferences>();
  // An empty stamp means no boost, and needs no write.
  if (prefs.Get(key).empty()) return std::nullopt;
  const std::optional<BoostTimer> timer = Read(world, key);
  if (timer && Now(world).start - timer->start <= kSeconds) return timer;
  prefs.Set(key, "");
  return std::nullopt;
}

// Truncation makes 300.9 count as 300, so `Expired` turns true only at 301 seconds, while `Resume`
// compares the untruncated time.
double BoostTimer::WholeSeconds(const World& world) const { return std::trunc(Now(world).start - start); }

float BoostTimer::ShareLeft(const World& world) const {
  return Clamp01(static_cast<float>(1 - WholeSeconds(world) / kSeconds));
}

}  // namespace lf
