/*
 * Advances the clock and input as a frame begins, and saves as it ends or at destruction.
 */
#include "platform/platform.h"

namespace lf {
namespace {

constexpr float kRetrySeconds = 2;

}  // namespace

Platform::Platform(const PlatformOptions& options)
    : files(options.dataFolder), haptics(options.realDevice), audioOut(options.audio) {
  if (options.realDevice) return;
  clock.Set(WallClock::kFixedStart);
  network.forced = true;
}

Platform::~Platform() { Save(); }

void Platform::BeginFrame(float realSeconds) {
  clock.Advance(realSeconds);
  input.BeginFrame();
  secondsUntilRetry -= realSeconds;
}

void Platform::EndFrame() {
  // After a refusal, changes wait out the 2 seconds; then Save runs even with nothing unsaved, so
  // `files.Retry` gets its turn.
  if (secondsUntilRetry <= 0 || (saveFile.Unsaved() && !refused)) Save();
}

void Platform::Save() {
  saveFile.Commit();
  files.Retry();
  refused = saveFile.Unsaved();
  secondsUntilRetry = kRetrySeconds;
}

}  // namespace lf
