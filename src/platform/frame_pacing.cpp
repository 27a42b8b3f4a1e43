/*
 * Paces frames against a due time on the steady clock, which `Wait` moves on and `Late` compares
 * with the present.
 */
#include "platform/frame_pacing.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace lf {
namespace {

double NowSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double PeriodOf(int frameRate) { return 1.0 / std::max(frameRate, 1); }

}  // namespace

FramePacing::FramePacing() : lastPresent(NowSeconds()) {}

bool FramePacing::Late(int frameRate) const { return NowSeconds() >= nextPresent + PeriodOf(frameRate); }

float FramePacing::Wait(int frameRate, double slack) {
  // At 50 frames a second, 10.00 is followed by 10.02; if it is already 10.05, that becomes the
  // due time, so lost frames are not made up in a rush.
  nextPresent = std::max(nextPresent + PeriodOf(frameRate), NowSeconds());
  const double rest = nextPresent - NowSeconds() - slack;
  std::this_thread::sleep_for(std::chrono::duration<double>(rest));
  const double now = NowSeconds();
  return static_cast<float>(now - std::exchange(lastPresent, now));
}

}  // namespace lf
