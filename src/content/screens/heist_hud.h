#pragma once

#include "content/screens/game_kit.h"

// The heads-up display of a heist. The bonus level shares its first pieces.
namespace lf {

class CompanionsManager;
class Export;
class LevelManager;

struct AlarmClockLooks {
  /// Both start inactive: the card that announces the time, and the clock at the top of the screen.
  Object& intro;
  Label& introTime;
  Object& clock;
  Label& time;
};
/// The clock's chip on `hud`, and the card that opens with it on `cards`.
AlarmClockLooks AddAlarmClock(Object& hud, Object& cards);

struct StolenBarLooks {
  /// Shown until its bool "Show" is cleared.
  Animator& animator;
  Image& fill;
  Label& count;
};
StolenBarLooks AddStolenBar(Object& hud);

struct TakeLooks {
  Label& total;
  /// Where copies of `MakeMoneyPopup` go.
  Object& popups;
};
TakeLooks AddTake(Object& hud);
Object& MakeMoneyPopup(World& world);

/// A red banner that takes the stolen bar's place while its bool "Show" is set.
Animator& AddAlarmBanner(Object& hud, std::string text);
/// The big button at the bottom of the screen; its animator has the bool "Show".
Button& AddEscapeButton(Object& hud);

/// Builds all of the display, and wires it to the three components that drive it.
void AddHeistHud(LevelManager& heist, CompanionsManager& crew, Export& zone);

}  // namespace lf
