/*
 * Lays out the display of a heist and hands its parts to the components that drive it. AddHeistHud
 * makes one screen with a stack for the clock and bars and a middle column for cards, calls the
 * builders, and stores what they return in the level manager, the crew manager and the export
 * zone. From then on those components write to the parts, while a few motions here copy one part's
 * value into another. Some parts are switched by the bool "Show", others by activating their
 * object.
 */
#include "content/screens/heist_hud.h"

#include <cmath>

#include "actors/crew/companions_manager.h"
#include "actors/loot/export.h"
#include "frame/parameters.h"
#include "heist/level_manager.h"

namespace lf {
namespace {

using namespace anchor;

constexpr float kTopRow = -90;
// The stolen bar and the final battle's bar share this row, so they would overlap if both were
// shown.
constexpr Spot kBarRow = At(kTop, 0, -212, 640, 72);
constexpr Spot kNoticeRow = At(kTop, 0, -340, 640, 120);

// Pops in, holds, and fades while it drifts up.
void AddNoticeMotion(Object& notice, float seconds) {
  // The pose below fades the notice through this group, so the object has to carry one.
  notice.Add<Group>();
  notice.Add<Animator>().AddState("Rise",
                                  {seconds, [seconds](Object& object, float t) {
                                     // Multiplying by the length makes the pop last a quarter of a
                                     // second for any notice: at 2 seconds, t * 8 reaches 1 at t =
                                     // 0.125.
                                     object.SetLocalScale(Vec3(EaseOvershoot(Clamp01(t * seconds * 4))));
                                     object.SetLocalPosition(kUp * (70 * t));
                                     // Full until three quarters of the time have passed, then
                                     // down to 0 at the end: the last 0.5 seconds of a 2-second
                                     // popup.
                                     object.Get<Group>().alpha = Clamp01((1 - t) * 4);
                                   }});
}

Object& MakeNotice(World& world, std::string name, float seconds) {
  Object& notice = world.Create(std::move(name));
  notice.Add<Widget>().size = {640, 96};
  AddNoticeMotion(notice, seconds);
  return notice;
}

Object& MakeLostHelperNotice(World& world) {
  Object& notice = MakeNotice(world, "Lost Helper Notice", 3);
  AddLabel(notice, "Lost Helper", Filling(), "HELPER DOWN!", 60, theme::kAlarm).style.icon = "account-remove";
  return notice;
}

Slider& AddBadgedBar(Object& holder, std::string name, std::string icon, Color color) {
  Slider& bar = AddBar(holder, std::move(name), Filling(), color);
  // Added after the bar, so that it lies over the bar's left end.
  AddBadge(holder, std::move(icon), At(anchor::kLeft, 40, 0, 104, 104), color);
  return bar;
}

void AddWaveNotices(Object& hud, LevelManager& heist) {
  Object& incoming = AddPanel(hud, "Wave Incoming", kNoticeRow);
  AddBadge(incoming, "security", At(anchor::kLeft, 56, 6, 92, 92), theme::kVideo);
  AddLabel(incoming, "Wave Title", At(0, 26, 400, 48), "GUARDS COMING", 42);
  heist.waveTimeSlider = AddBar(incoming, "Wave Countdown", At(0, -20, 400, 30), theme::kAlarm);
  heist.waveTimeSlider->easeSeconds = 0.1f;
  heist.time = AddLabel(incoming, "Wave Seconds", At(anchor::kRight, -62, 6, 104, 60), {}, 42, theme::kMuted);
  heist.time->style.icon = "timer";
  // The wave sets its length once; from there the number counts down with the bar.
  AddShow(incoming).AddMotion([&bar = *heist.waveTimeSlider, &seconds = *heist.time](Animator& show, float) {
    // Once "Show" is cleared the last number stays, so it does not change while the panel leaves.
    // Rounding up keeps the final part of a second at 1: 4.2 gives 5, and 0 appears only when the
    // bar has run out.
    if (show.GetBool(parameters::kShow))
      seconds.text = std::to_string(static_cast<int>(std::ceil(bar.value)));
  });
  heist.waveIncoming = incoming.Get<Animator>();

  Label& completed = AddBanner(hud, "Wave Completed", kNoticeRow, "WAVE CLEARED!", theme::kGo);
  // AddBanner returns the label, so its parent is taken to move the whole banner, ground and text.
  heist.waveCompleted = AddShow(*completed.object().Parent());
}

void AddFinalBattleBar(Object& hud, LevelManager& heist) {
  Object& holder = AddWidget(hud, "Final Battle", kBarRow);
  heist.finalEnemiesBar = AddBadgedBar(holder, "Final Enemies", "sword", theme::kAlarm);
  AddLabel(holder, "Final Battle Title", Filling(100, 8), "FIGHT YOUR WAY OUT!", 42);
  heist.finalEnemiesBarAnim = AddShow(holder);
}

void AddEscapeOffer(Object& hud, LevelManager& heist, Export& zone) {
  Button& escape = AddEscapeButton(hud);
  escape.onClick.Listen(heist, &LevelManager::Escape);
  // The button has a pulse of its own, so the animator with "Show" is taken from its holder.
  zone.escapeBtn = escape.object().Parent()->Get<Animator>();

  Label& alone =
      AddBanner(hud, "Crew Lost", At(kBottom, 0, 420, 820, 110), "YOUR CREW IS DOWN!", theme::kAlarm);
  zone.companionsDead = alone.object().Parent();
  zone.companionsDead->SetActive(false);
  AddEntrance(*zone.companionsDead);
}

}  // namespace

AlarmClockLooks AddAlarmClock(Object& hud, Object& cards) {
  Object& intro = AddPanel(cards, "Alarm Intro", At(kTop, 0, -520, 680, 330));
  AddBanner(intro, "Alarm Intro Title", At(kTop, 0, 0, 520, 110), "ALARM IN", theme::kAlarm);
  Label& introTime = AddLabel(intro, "Big Timer", At(0, -22, 620, 170), {}, 132);
  introTime.style.icon = "alarm";
  introTime.style.iconColor = theme::kGold;
  AddEntrance(intro);
  intro.SetActive(false);

  Label& time = AddChip(hud, "Timer", At(kTop, -62, kTopRow, 370, 104), "alarm", theme::kAlarm);
  Object& clock = *time.object().Parent();
  AddEntrance(clock);
  clock.SetActive(false);
  return {intro, introTime, clock, time};
}

StolenBarLooks AddStolenBar(Object& hud) {
  Object& holder = AddWidget(hud, "Stolen Bar", kBarRow);
  Slider& bar = AddBadgedBar(holder, "Track", "diamond", theme::kGold);
  // The rules write an unseen image, and the bar eases after it.
  Image& fill = AddImage(holder, "Stolen Share", Filling(), {});
  fill.SetEnabled(false);
  bar.value = 0;
  // The bar and the image belong to the same holder as this animator, so the motion can keep plain
  // references to them.
  Animator& animator =
      AddShow(holder).AddMotion([&bar, &fill](Animator&, float) { bar.value = fill.fillAmount; });
  animator.SetBool(parameters::kShow, true);
  return {animator, fill, AddLabel(holder, "Stolen", Filling(100, 8), {}, 50)};
}

TakeLooks AddTake(Object& hud) {
  return {AddMoneyChip(hud, "Take", At(kTopRight, -205, kTopRow, 360, 90)),
          AddColumn(hud, "Money Popups", At(0, 290, 640, 0), 0)};
}

Object& MakeMoneyPopup(World& world) {
  Object& popup = MakeNotice(world, "Money Popup", 2);
  AddLabel(popup, "Paid", Sized(440, 96), {}, 80);
  Image& badge = AddImage(popup, "Doubled", At(280, 0, 104, 76), Sprite::Circle(), theme::kGold);
  badge.outline = 6;
  AddLabel(badge.object(), "Doubled Text", Filling(), "x2", 50);
  // The badge starts hidden; a popup for a doubled sum has to activate it.
  badge.object().SetActive(false);
  return popup;
}

Animator& AddAlarmBanner(Object& hud, std::string text) {
  Object& holder = AddWidget(hud, "Alarm Holder", At(kTop, 0, -260, 900, 170));
  Label& label = AddBanner(holder, "Alarm", Filling(), std::move(text), theme::kAlarm);
  label.style.size = 76;
  label.style.wrap = false;
  // The pulse goes on the banner and "Show" on the holder around it, so the two animators do not
  // write to the same object.
  AddPulse(*label.object().Parent(), 0.025f, 0.7f);
  return AddShow(holder);
}

Button& AddEscapeButton(Object& hud) {
  Object& holder = AddWidget(hud, "Escape Holder", At(kBottom, 0, 230, 640, 190));
  AddShow(holder, Entrance::FromBottom);
  Button& button = AddButton(holder, "Escape", Sized(640, 190), theme::kGo, "ESCAPE", "truck");
  AddPulse(button.object(), 0.03f);
  return button;
}

void AddHeistHud(LevelManager& heist, CompanionsManager& crew, Export& zone) {
  Object& hud = AddScreen(heist.world(), "Heist Hud", order::kHud);
  hud.Get<Canvas>().spansWideWindow = true;
  // The clock and the bars stand one under another in a column. On a portrait screen it is the middle
  // of the screen; a wide window has it at its left side, clear of the player. The cards and notices
  // come and go in the middle of any screen.
  Object& stack = AddWidget(hud, "Stack",
                            {kBottomLeft, kTopLeft, {kScreenCanvasSize.x / 2, 0}, {kScreenCanvasSize.x, 0}});
  Object& cards = AddWidget(hud, "Cards", {kBottom, kTop, {0, 0}, {kScreenCanvasSize.x, 0}});

  const AlarmClockLooks clock = AddAlarmClock(stack, cards);
  heist.firstTimer = clock.intro;
  heist.bigTimerText = clock.introTime;
  heist.secondTimer = clock.clock;
  heist.timerText = clock.time;

  heist.helperCountText =
      AddChip(hud, "Helpers", At(kTopLeft, 140, kTopRow, 220, 90), "account-multiple", Rgb(0xFF8A2B));
  // The chip around the label is what gets switched, since hiding the label alone would leave an
  // empty chip.
  heist.helperGameObject = heist.helperCountText->object().Parent();
  heist.helperGameObject->SetActive(false);
  AddEntrance(*heist.helperGameObject);

  const StolenBarLooks stolen = AddStolenBar(stack);
  heist.progressBarAnim = stolen.animator;
  heist.progressBar = stolen.fill;
  heist.progressBarText = stolen.count;

  const TakeLooks take = AddTake(hud);
  crew.moneyText = take.total;
  // Money popups and lost-helper notices share one column, so they are laid out together.
  crew.moneyContainer = crew.helperDeadContainer = take.popups;
  crew.moneyShower = MakeMoneyPopup;
  crew.helperDeadShower = MakeLostHelperNotice;

  AddWaveNotices(cards, heist);
  AddFinalBattleBar(stack, heist);
  // The tag sets the second line at 42, under a first line of 76.
  heist.locked = AddAlarmBanner(cards, "ALARM! LOOT LOCKED\n<size=42>Load the truck and get away");
  AddEscapeOffer(hud, heist, zone);
}

}  // namespace lf
