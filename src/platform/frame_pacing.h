#pragma once

namespace lf {

/// Keeps frames from coming faster than a frame rate, and tells which come late.
class FramePacing {
 public:
  FramePacing();

  /// Whether the frame about to be shown comes a whole period after it was due.
  bool Late(int frameRate) const;
  /// Sleeps until the next frame is due, waking `slack` seconds early, and returns the seconds since the
  /// last call.
  float Wait(int frameRate, double slack);

 private:
  double lastPresent = 0;
  double nextPresent = 0;
};

}  // namespace lf
