#pragma once

#include <optional>

namespace lf {

/// A moment as the local calendar and clock show it.
struct DateTime {
  double seconds = 0;  ///< Since the calendar's 1 January 1970, 00:00.

  DateTime PlusSeconds(double more) const { return {seconds + more}; }
  /// The same day and time of another month, or its last day if it is shorter.
  DateTime PlusMonths(int months) const;

  /// In seconds.
  double operator-(DateTime earlier) const { return seconds - earlier.seconds; }
  bool operator==(const DateTime&) const = default;
};

/// The local date and time: the device's, unless it has been set by hand.
class WallClock {
 public:
  /// Where repeatable runs start: 1 June 2030, 12:00.
  static constexpr DateTime kFixedStart{1'906'545'600};

  DateTime Now() const;

  /// From now on it moves only with `Advance`, which the engine calls with each frame's length.
  void Set(DateTime now) { byHand = now; }
  /// Does nothing to the device's clock.
  void Advance(double seconds);

 private:
  std::optional<DateTime> byHand;
};

}  // namespace lf
