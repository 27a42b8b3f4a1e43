/*
 * Builds a debug page of three blocks, each with an input, the stored value and a warning text. A
 * submitted text is parsed in the current culture, checked against what its key holds, and only
 * then stored. Every setter ends in `Conclude`, which records the refusal or, on success, mends
 * the progress and loads the hideout. The page is refreshed in either case.
 */
#include "frame/game_progress_debugger.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "frame/keys.h"
#include "frame/progress.h"
#include "frame/scene_id.h"
#include "platform/culture.h"

namespace lf {
namespace {

constexpr const char* kLevelRefusal = "The new level should be an integer";
constexpr const char* kAmountRefusal = "The new amount should be an integer";
constexpr const char* kUnkeptAmountRefusal = "The new amount should be a number from 0 up";
constexpr float kSeparatorHeight = 10;
constexpr float kSpaceHeight = 20;

}  // namespace

void GameProgressCustomDebugger::SetupScreen(DebugScreen& screen) {
  using Self = GameProgressCustomDebugger;
  // The callbacks hold `this`, so the page must outlive the screen's use of them.
  const auto addBlock = [&](const char* text, const char* placeholder, auto submit, auto value, auto error) {
    screen.ButtonWithInputField(text, placeholder, std::bind_front(submit, this),
                                std::bind_front(value, this));
    // The error is an empty string until a submit is refused, and again after one is accepted.
    screen.TextPair("", std::bind_front(error, this), DebugScreen::Style::Warning);
  };
  const auto addGap = [&] {
    screen.Separator(kSeparatorHeight);
    screen.Space(kSpaceHeight);
  };
  addBlock("Update the level", "New level", &Self::SetNewLevel, &Self::GetNewLevel, &Self::GetNewLevelError);
  addGap();
  addBlock("Update attempts", "New attempt", &Self::SetNewAttempt, &Self::GetNewAttempt,
           &Self::GetNewAttemptError);
  addGap();
  addBlock("Update money", "New amount", &Self::SetNewAmount, &Self::GetNewAmount, &Self::GetNewAmountError);
  // Holds the screen by reference, so it must not be called once that screen is gone.
  _refresh = [&screen] { screen.Refresh(); };
}

std::string GameProgressCustomDebugger::GetNewLevel() const {
  return std::to_string(world.Service<Preferences>().Get(keys::kMapFake));
}

std::string GameProgressCustomDebugger::GetNewAttempt() const {
  return std::to_string(world.Service<Preferences>().Get(keys::kAttempt));
}

std::string GameProgressCustomDebugger::GetNewAmount() const {
  // Uses the same culture as `SetNewAmount`, so decimal separators agree in both directions.
  return Culture::Current().Format(world.Service<SaveStore>().Get(keys::kMoney));
}

void GameProgressCustomDebugger::SetNewLevel(const std::string& text) {
  Conclude(SetCounter(keys::kMapFake, text, "level", kLevelRefusal), _newLevelError);
}

void GameProgressCustomDebugger::SetNewAttempt(const std::string& text) {
  Conclude(SetCounter(keys::kAttempt, text, "attempt", kAmountRefusal), _newAttemptError);
}

void GameProgressCustomDebugger::SetNewAmount(const std::string& text) {
  const auto amount = Culture::Current().ParseDouble(text);
  std::string refusal;
  // This test comes first because `Holds` needs a parsed number.
  if (!amount) {
    refusal = kAmountRefusal;
  } else if (!keys::kMoney.Holds(*amount)) {
    refusal = kUnkeptAmountRefusal;
  } else {
    world.Service<SaveStore>().Set(keys::kMoney, *amount);
  }
  Conclude(refusal, _newAmountError);
}

// A number that the game would not keep is refused too, with what it does keep, rather than stored to
// read as missing.
std::string GameProgressCustomDebugger::SetCounter(IntKey key, const std::string& text, const char* what,
                                                   const char* refusal) {
  const auto number = Culture::Current().ParseInt(text);
  if (!number) return refusal;
  if (!key.Holds(*number))
    return fmt::format("The new {} should be from {} to {}", what, key.lowest, key.highest);
  // Reached only by a number in range, so a refusal leaves the stored value as it was.
  world.Service<Preferences>().Set(key, *number);
  return "";
}

// `error` is the member of the block that was submitted, so the other blocks keep their messages.
void GameProgressCustomDebugger::Conclude(const std::string& refusal, std::string& error) {
  error = refusal;
  if (refusal.empty()) {
    // As the next start would, so that the save plays the same way now and after a restart.
    MendProgress(world.Service<Preferences>(), world.Service<SaveStore>());
    world.Service<Scenes>().Load(SceneId::Hideout);
  }
  // Empty when a setter is called before `SetupScreen`.
  if (_refresh) _refresh();
}

}  // namespace lf
