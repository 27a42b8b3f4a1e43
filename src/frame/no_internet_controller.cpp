/*
 * Compares saved progress with that of the previous start and, if it differs, begins polling the
 * network. The polling sequence shows or hides the panel and stops or resumes game time to match,
 * and repeats for as long as it runs.
 */
#include "frame/no_internet_controller.h"

#include <optional>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "frame/keys.h"
#include "platform/culture.h"
#include "platform/device.h"
#include "platform/log.h"

namespace lf {
namespace {

constexpr float kCheckSeconds = 1;

/// The attempt and the completed maps.
using Session = std::pair<int, int>;

std::optional<Session> ParseSession(std::string_view text) {
  const size_t separator = text.find(';');
  if (separator == text.npos) return std::nullopt;
  const std::string_view rest = text.substr(separator + 1);
  const auto attempt = Culture::Current().ParseInt(text.substr(0, separator));
  // Text after a second semicolon is ignored: "3;12;x" gives attempt 3 and 12 maps.
  const auto maps = Culture::Current().ParseInt(rest.substr(0, rest.find(';')));
  return attempt && maps ? std::optional(Session(*attempt, *maps)) : std::nullopt;
}

}  // namespace

void NoInternetController::OnStart() {
  const Session now{prefs().Get(keys::kAttempt), prefs().Get(keys::kMapFake)};
  // Read before the next line overwrites it.
  const auto previous = ParseSession(prefs().Get(keys::kPreviousSession));
  prefs().Set(keys::kPreviousSession, fmt::format("{};{}", now.first, now.second));
  if (!previous || *previous == now) return;
  CallCheckSequence();
  LogInfo("SE KLICE NO INTERNET");
}

void NoInternetController::CallCheckSequence() {
  // Two checkers at once would both drive the panel and the time scale.
  checkSequence.Stop();
  checkSequence = StartSequence(InternetChecker());
}

Sequence NoInternetController::InternetChecker() {
  while (true) {
    if (world().Service<Network>().Reachable()) {
      panel->SetActive(false);
      world().timeScale = 1;
    } else {
      if (!panel->ActiveSelf()) {
        panel->SetActive(true);
        panel->Get<Animator>().Play("ShowNoInternet");
        // Gives the animation a second before time freezes. The wait is in real time, as game time
        // may stand still.
        co_await RealSeconds(kCheckSeconds);
      }
      // Also when the panel is up already: a retry in its first second must not escape the freeze.
      world().timeScale = 0;
    }
    co_await RealSeconds(kCheckSeconds);
  }
}

}  // namespace lf
