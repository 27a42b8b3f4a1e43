#pragma once

#include "engine/scene/component.h"

namespace lf {

class Animator;
class Label;

/// The HUD of a scene that is played in rounds. It keeps its own copy of the money and writes it back
/// unasked, so nothing else in its scene may write the balance.
class UI_Manager : public Component {
 public:
  Ref<Animator> playButtonAnim;
  Ref<Label> moneyText;
  Ref<Object> roundStart;
  Ref<Object> roundCompleted;
  Ref<Object> roundFailed;
  Ref<Animator> fade;

  void StartMatch();
  void EndedMatch(bool success);
  void AddMoney(int amount) { SetMoney(money + amount); }
  void RemoveMoney(int m) { SetMoney(money - m); }
  void ResetPrefs();

 private:
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;

  void SetMoney(double amount);
  void SaveMoney();
  Sequence FadeIn();
  Sequence FadeOut();
  Sequence StartRound();
  Sequence EndRoundSuccess();
  Sequence EndRoundFail();

  bool matchStarted = false;
  double money = 0;
};

}  // namespace lf
