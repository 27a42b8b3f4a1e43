#pragma once

#include <functional>
#include <string>

#include "platform/stores.h"
#include "publisher/debug_page.h"

namespace lf {

class World;

/// The debug page on which a tester sets the completed maps, the attempt and the money.
class GameProgressCustomDebugger : public DebugPage {
 public:
  explicit GameProgressCustomDebugger(World& world) : world(world) {}

  std::string GetTitle() const override { return "Game Progress"; }
  int GetOrderIndex() const override { return 0; }
  void SetupScreen(DebugScreen& screen) override;

  std::string GetNewLevel() const;
  std::string GetNewAttempt() const;
  std::string GetNewAmount() const;
  std::string GetNewLevelError() const { return _newLevelError; }
  std::string GetNewAttemptError() const { return _newAttemptError; }
  std::string GetNewAmountError() const { return _newAmountError; }

  // Each returns to the hideout if it accepts the text.
  void SetNewLevel(const std::string& text);
  void SetNewAttempt(const std::string& text);
  void SetNewAmount(const std::string& text);

 private:
  /// Sets `key` from the text, or says why not: `refusal` for what is not a whole number.
  std::string SetCounter(IntKey key, const std::string& text, const char* what, const char* refusal);
  /// An empty refusal accepts.
  void Conclude(const std::string& refusal, std::string& error);

  World& world;
  std::function<void()> _refresh;
  std::string _newLevelError;
  std::string _newAmountError;
  std::string _newAttemptError;
};

}  // namespace lf
