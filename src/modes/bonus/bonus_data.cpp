/*
 * Runs the entrance to the bonus level: OnFrame works out the remaining cooldown from a saved time
 * stamp, and OnEnter uses the result to offer either the play button or a rewarded video. Both
 * routes end in StartBonus, which writes a new stamp, fades out and loads the level. The stamp is
 * read back only in OnStart, so a new one takes effect the next time the entrance starts.
 */
#include "modes/bonus/bonus_data.h"

#include <fmt/core.h>

#include <cmath>

#include "actors/player/player_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "frame/keys.h"
#include "frame/parameters.h"
#include "frame/scene_id.h"
#include "frame/sound_controller.h"
#include "frame/tags.h"
#include "frame/video_offer.h"
#include "platform/culture.h"

namespace lf {
namespace {

constexpr double kCooldownSeconds = 20 * 60;
// The stamp is dated back by this much, so the wait is a minute shorter than the cooldown.
constexpr double kHeadStartSeconds = 60;
constexpr float kFadeSeconds = 0.5f;

// Rounds up, so the text does not reach zero before the wait is over: 61.2 seconds become 62 and
// show as 00:01:02. The hours are fixed text, which suits waits under an hour.
std::string CountdownText(double secondsLeft) {
  const auto whole = static_cast<int64_t>(std::ceil(secondsLeft));
  return fmt::format("00:{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace

DateTime BonusData::Now() const { return world().Service<WallClock>().Now(); }

void BonusData::OnStart() {
  const Culture& culture = Culture::Current();
  // With no stamp yet, one from a month ago is stored. That is far more than 20 minutes, so the
  // first play is ready at once.
  if (prefs().Get(keys::kBonusTime).empty())
    prefs().Set(keys::kBonusTime, culture.Format(Now().PlusMonths(-1)));
  startDate = culture.ParseDateTime(prefs().Get(keys::kBonusTime));
}

void BonusData::OnFrame() {
  playButton->object().SetActive(unlocked);
  if (!unlocked) {
    timeText->text = "<size=35>???";
    return;
  }
  // Right after a play the stamp lies 60 seconds back, so 1200 - 60 leaves 1140 seconds, shown as
  // 00:19:00.
  const double secondsLeft = startDate ? kCooldownSeconds - (Now() - *startDate) : 0;
  isAvailable = secondsLeft <= 0;
  playButton->interactable = isAvailable;
  playButtonImage->color = isAvailable ? avaiableColor : unavaiableColor;
  if (isAvailable) {
    timeText->text = "BONUS\n<size=25><color=#0AFF00>READY</size>";
    timeTextPanel->text = "SOLO MISSION\n<color=#0AFF00>READY</size>";
  } else {
    timeText->text = "BONUS\n<size=25>" + CountdownText(secondsLeft);
    timeTextPanel->text = "SOLO MISSION\n<size=40>" + CountdownText(secondsLeft);
  }
}

void BonusData::OnEnter(Collider& other) {
  if (!unlocked || other.object().tag != tags::kPlayer) return;
  anim->SetBool(parameters::kShow, true);
  PlaySound(SoundType::OpenMap);
  playButtonObject->SetActive(isAvailable);
  adButtonObject->SetActive(!isAvailable);
  if (!isAvailable) waitForAd = StartSequence(WaitForVideo(adButtonLoading, adButtonLoaded));
}

void BonusData::OnLeave(Collider& other) {
  if (!unlocked || other.object().tag != tags::kPlayer) return;
  waitForAd.Stop();
  anim->SetBool(parameters::kShow, false);
}

void BonusData::StartBonus() {
  // A second press, or a video completed during the fade, would otherwise write the stamp and load
  // the scene again.
  if (std::exchange(started, true)) return;
  playerScript->canMove = false;
  prefs().Set(keys::kBonusTime, Culture::Current().Format(Now().PlusSeconds(-kHeadStartSeconds)));
  StartSequence(PlayGameIE());
}

void BonusData::WatchRewardedVideo() {
  PlayVideo(world(), "BonusPlay", {*this, &BonusData::RewardedVideoCallback});
}

void BonusData::RewardedVideoCallback(bool complete) {
  if (complete) StartBonus();
}

Sequence BonusData::PlayGameIE() {
  fade->Play("FadeOut");
  co_await Seconds(kFadeSeconds);
  scenes().Load(SceneId::Bonus);
}

}  // namespace lf
