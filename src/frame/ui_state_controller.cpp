/*
 * Shows and hides interface elements as the game state changes. A panel lists the element types of
 * one state, and `_uiElements` ties each type to a scene object. `Init` hides the groups and
 * enables the current state's elements, after which `SwitchTo` compares the old panel with the new
 * one and changes what differs. Both paths end in `SetShown`, which writes alpha directly until
 * `Init` has run and fires animator triggers from then on.
 */
#include "frame/ui_state_controller.h"

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "frame/global_ref.h"
#include "platform/log.h"

namespace lf {
namespace {

std::string NameOf(UI_ElementType type) {
  constexpr std::array kNames = {
      "LevelHeader",  "Instructions", "LevelProgressBar", "GameLostPanel",
      "GameCurrency", "Button_Retry", "Button_NextLevel", "Button_RetryLevelUpperCorner",
      "GameWonPanel", "Settings"};
  // The types count from 1, so `LevelHeader` gives index 0. A type of 0 wraps round to a huge
  // index and, like one above 10, is returned as its number.
  const size_t index = static_cast<size_t>(type) - 1;
  return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(type));
}

}  // namespace

void UI_StateController::OnCreate() { GlobalRef::uiStateController = this; }

void UI_StateController::Init() {
  // Set before any element is enabled, because `SetShown` would otherwise write the alpha itself
  // and fire no trigger.
  isGamePlaying = true;
  for (size_t i = 0; i < _uiElements.size(); ++i) {
    const auto& [type, element] = _uiElements[i];
    if (!element) {
      LogError("The reference is empty\n Element {} at {} is missing a reference", NameOf(type), i);
    } else if (auto* group = element->Find<Group>()) {
      // Hiding is done by alpha while the object stays active, so that its animator can take the
      // trigger that shows it.
      group->alpha = 0;
      element->SetActive(true);
    }
  }
  const UI_Panel* panel = GetUIPanelObject(currUIState);
  for (const UI_Element& element : _uiElements) {
    if (ElementTypeExistsInState(element.type, panel)) EnableElement(element);
  }
}

void UI_StateController::SwitchTo(GameState newState) {
  // `OnEnterState` reads `prevUIState` as the state being left, so it must be set before the call.
  prevUIState = currUIState;
  OnEnterState(newState);
  currUIState = newState;
}

void UI_StateController::SwithToIntOverride(int stateIndex) {
  constexpr std::array kStates = {GameState::Menu, GameState::Playing, GameState::FinalMoment,
                                  GameState::EndWin, GameState::EndLose};
  if (stateIndex >= 0 && stateIndex < std::ssize(kStates)) SwitchTo(kStates[stateIndex]);
}

void UI_StateController::OnEnterState(GameState newState) {
  const UI_Panel* oldPanel = GetUIPanelObject(prevUIState);
  const UI_Panel* newPanel = GetUIPanelObject(newState);
  for (const UI_Element& element : _uiElements) {
    const bool shown = ElementTypeExistsInState(element.type, newPanel);
    // Going from a panel of `GameCurrency` and `Settings` to one of `Settings` and `GameWonPanel`
    // hides the first, shows the last and leaves `Settings` alone. Firing its trigger again would
    // replay its animation.
    if (shown != ElementTypeExistsInState(element.type, oldPanel)) SetShown(element, shown);
  }
}

void UI_StateController::ReloadScene() { scenes().Load(scenes().ActiveIndex()); }

const UI_Panel* UI_StateController::GetUIPanelObject(GameState state) const {
  const auto found = std::ranges::find(_uiPanels, state, &UI_Panel::stateType);
  // The first panel for a state wins. The pointer leads into `_uiPanels`, so it must not be kept
  // across a change of that vector.
  return found == _uiPanels.end() ? nullptr : &*found;
}

bool UI_StateController::ElementTypeExistsInState(UI_ElementType elType, const UI_Panel* state) {
  return state && std::ranges::count(state->_uiElementTypes, elType) > 0;
}

void UI_StateController::SetShown(const UI_Element& uiElement, bool shown) const {
  const Object* element = uiElement.element.Get();
  // `Init` has already logged an empty reference, so it is passed over quietly here.
  if (!element) return;
  auto* group = element->Find<Group>();
  if (!isGamePlaying) {
    if (group) group->alpha = shown ? 1 : 0;
    return;
  }
  if (auto* animator = element->Find<Animator>()) animator->SetTrigger(shown ? "enable" : "disable");
  if (shown) LogInfo("enable");
  if (group && element->Find<Button>()) group->interactable = shown;
}

}  // namespace lf
