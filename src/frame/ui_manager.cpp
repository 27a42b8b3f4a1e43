/*
 * Keeps a scene's money label and runs the banners and fades around its rounds. The balance is
 * read from the saves at the start, changed in memory, and written back when a match ends, on
 * pause and on loss of focus. `StartMatch` raises `startBattle`, and `EndedMatch` answers
 * `endBattleSuccess` with a banner and, after a failure, with the way back to the hideout.
 */
#include "frame/ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "frame/global_events.h"
#include "frame/keys.h"
#include "frame/scene_id.h"
#include "platform/culture.h"

namespace lf {
namespace {

constexpr float kBannerSeconds = 1.5f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 1;

Sequence ShowBanner(Ref<Object> banner) {
  banner->SetActive(true);
  co_await Seconds(kBannerSeconds);
  banner->SetActive(false);
}

}  // namespace

void UI_Manager::OnStart() {
  SetMoney(saves().Get(keys::kMoney));
  GlobalEvents::endBattleSuccess.Listen(*this, &UI_Manager::EndedMatch);
  GlobalEvents::addMoney.Listen(*this, &UI_Manager::AddMoney);
  StartSequence(FadeIn());
}

void UI_Manager::OnPause(bool paused) {
  if (paused) SaveMoney();
}

void UI_Manager::OnFocus(bool focused) {
  if (!focused) SaveMoney();
}

void UI_Manager::StartMatch() {
  // The flag stays set until `EndedMatch`, so a second press during a match neither raises
  // `startBattle` again nor starts another banner.
  if (matchStarted) return;
  matchStarted = true;
  playButtonAnim->SetBool("Show", false);
  GlobalEvents::startBattle.Raise();
  StartSequence(StartRound());
}

void UI_Manager::EndedMatch(bool success) {
  matchStarted = false;
  // Saved before the sequences start, so the balance is stored well before a failed round loads
  // the hideout.
  SaveMoney();
  StartSequence(success ? EndRoundSuccess() : EndRoundFail());
  if (success) playButtonAnim->SetBool("Show", true);
}

void UI_Manager::ResetPrefs() { prefs().DeleteAll(); }

void UI_Manager::SetMoney(double amount) {
  money = amount;
  moneyText->text = Culture::Current().Format(money);
}

void UI_Manager::SaveMoney() { saves().Set(keys::kMoney, money); }

Sequence UI_Manager::FadeIn() {
  fade->object().SetActive(true);
  fade->Play("FadeIn");
  co_await Seconds(kFadeInSeconds);
  fade->object().SetActive(false);
}

Sequence UI_Manager::FadeOut() {
  fade->object().SetActive(true);
  fade->Play("FadeOut");
  co_await Seconds(kFadeOutSeconds);
  scenes().Load(SceneId::Hideout);
}

Sequence UI_Manager::StartRound() { return ShowBanner(roundStart); }

Sequence UI_Manager::EndRoundSuccess() { return ShowBanner(roundCompleted); }

Sequence UI_Manager::EndRoundFail() {
  // The steps run in turn: 1.5 seconds of banner, then 1 second of fading, so the hideout loads
  // about 2.5 seconds after the defeat.
  co_await ShowBanner(roundFailed);
  co_await FadeOut();
}

}  // namespace lf
