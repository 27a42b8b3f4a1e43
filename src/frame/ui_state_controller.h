#pragma once

#include <vector>

#include "frame/game_controller.h"

namespace lf {

enum class UI_ElementType {
  LevelHeader = 1,
  Instructions,
  LevelProgressBar,
  GameLostPanel,
  GameCurrency,
  Button_Retry,
  Button_NextLevel,
  Button_RetryLevelUpperCorner,
  GameWonPanel,
  Settings,
};

/// The element types that are shown in one state.
struct UI_Panel {
  GameController::GameState stateType{};
  std::vector<UI_ElementType> _uiElementTypes;
};

/// Its object carries a `Group`, and perhaps an animator with the triggers "enable" and "disable".
struct UI_Element {
  UI_ElementType type{};
  Ref<Object> element;
};

/// Shows and hides interface elements by game state. A state without a panel shows nothing.
class UI_StateController : public Component {
 public:
  using GameState = GameController::GameState;

  GameState prevUIState = GameState::Menu;
  GameState currUIState = GameState::Menu;
  std::vector<UI_Panel> _uiPanels;
  std::vector<UI_Element> _uiElements;

  /// Hides everything and enables the current state's elements. From then on their animators show them.
  void Init();
  void updateState() { Init(); }
  void SwitchTo(GameState newState);
  /// Counts `Menu`, `Playing`, `FinalMoment`, `EndWin`, `EndLose` from 0, and ignores any other index.
  void SwithToIntOverride(int stateIndex);
  /// Touches only the elements in which `prevUIState` and `newState` differ.
  void OnEnterState(GameState newState);
  void changeState(GameState /*gameState*/) {}
  void ReloadScene();

  const UI_Panel* GetUIPanelObject(GameState state) const;
  static bool ElementTypeExistsInState(UI_ElementType elType, const UI_Panel* state);
  void EnableElement(const UI_Element& uiElement) const { SetShown(uiElement, true); }
  void DisableElement(const UI_Element& uiElement) const { SetShown(uiElement, false); }

 private:
  void OnCreate() override;
  void SetShown(const UI_Element& uiElement, bool shown) const;

  bool isGamePlaying = false;
};

}  // namespace lf
