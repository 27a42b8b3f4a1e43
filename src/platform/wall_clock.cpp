/*
 * Does calendar arithmetic on local seconds, and tells the time from the moment set by hand or
 * else from the device's clock.
 */
#include "platform/wall_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace lf {

namespace chrono = std::chrono;

DateTime DateTime::PlusMonths(int months) const {
  const auto today = chrono::floor<chrono::days>(
      chrono::sys_time<chrono::duration<double>>(chrono::duration<double>(seconds)));
  chrono::year_month_day then = chrono::year_month_day(today) + chrono::months(months);
  // 31 January plus one month gives 31 February, which becomes the 28th or 29th.
  if (!then.ok()) then = then.year() / then.month() / chrono::last;
  // Adding whole days keeps the time of day.
  return PlusSeconds(chrono::duration<double>(chrono::sys_days(then) - today).count());
}

DateTime WallClock::Now() const {
  if (byHand) return *byHand;
  const auto now = chrono::system_clock::now();
  const std::time_t whole = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  return {chrono::duration<double>(now.time_since_epoch()).count() + static_cast<double>(local.tm_gmtoff)};
}

void WallClock::Advance(double seconds) {
  if (byHand) byHand->seconds += seconds;
}

}  // namespace lf
