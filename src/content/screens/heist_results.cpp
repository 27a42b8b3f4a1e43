/*
 * Builds the dialogs that can come at the end of a heist: the revive offer, the death screen, the
 * getaway with its loot count, and the new zone. AddHeistResults puts all four on one screen and
 * stores their roots and changing parts in the level manager, or for the getaway in a
 * GameOverScreen that is tied back to it. Button presses go to those two controllers. The crew's
 * portraits are photos of small worlds set up just for the picture, each taken once and then
 * shared.
 */
#include "content/screens/heist_results.h"

#include "content/models/people.h"
#include "content/prefabs/figure.h"
#include "content/screens/game_kit.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "heist/game_over_screen.h"
#include "heist/level_manager.h"

namespace lf {
namespace {

using namespace anchor;

TexturePtr MakePortrait(Costume costume) {
  // The photo is two wide to three high. The frames that show it, such as 240 by 360 in the cell,
  // keep that shape, so change them together or the figure is stretched.
  return MakePhoto(256, 384, [costume](World& world) {
    world.Create("Light").Add<Lighting>().keyDirection = {0.4f, -0.5f, 1};
    Object& actor = world.Create("Actor", kUp * kActorHeight);
    const Figure figure = AddFigure(actor, costume);
    // The camera stands at z = -7, so the figure makes a half turn to face it.
    figure.modelHolder.SetRotation(FromYaw(180));
    if (costume == Costume::Helper) AddModel(figure.head, "Mask", AnimalMaskMeshes().front());
    Object& eye = world.Create("Camera", {0, 2.3f, -7});
    eye.SetRotation(LookRotation(Vec3(0, 1.1f, 0) - eye.Position()));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 21;
    // A clear ground lets the colour of the card show around the figure.
    camera.background = kClear;
  });
}

const TexturePtr& PlayerPortrait() {
  // Taken at the first call and kept. The death screen asks for it while being built, so the later
  // crew icon finds it ready.
  static const TexturePtr portrait = MakePortrait(Costume::Burglar);
  return portrait;
}

Object& MakeCrewIcon(World& world, const TexturePtr& portrait, float height) {
  Object& icon = world.Create("Crew Icon");
  // The slot is narrower than the picture, so neighbours in a row overlap: at height 300 the slot
  // is 120 wide and the picture 200. The slot has no height, and the picture stands on it by its
  // bottom edge.
  icon.Add<Widget>().size = {height * 0.4f, 0};
  icon.Add<Canvas>();
  Image& picture = AddImage(icon, "Portrait", Sized(height * 2 / 3, height), Sprite::Picture(portrait));
  picture.object().Get<Widget>().pivot = kBottom;
  return icon;
}

Object& MakePlayerIcon(World& world) { return MakeCrewIcon(world, PlayerPortrait(), 300); }

Object& MakeHelperIcon(World& world) {
  static const TexturePtr portrait = MakePortrait(Costume::Helper);
  return MakeCrewIcon(world, portrait, 250);
}

// A dialog on a ground of its own, since all behind it has faded to ink.
Dialog AddResult(Object& screen, std::string name, float height, std::string title, Color color,
                 Color ground) {
  const Dialog dialog = AddDialog(screen, std::move(name), {900, height}, std::move(title), color);
  // Relies on the dialog's backdrop being the first child of its root.
  Object& backdrop = dialog.root.Child(0);
  // The ground moves a quarter of the way to ink, while the rays keep the pure colour and so stand
  // out from it.
  backdrop.Get<Image>().color = Lerp(ground, theme::kInk, 0.25f);
  AddSunburst(backdrop, ground);
  return dialog;
}

Button& AddContinue(Object& panel) {
  return AddButton(panel, "Continue", At(kBottom, 0, 130, 700, 150), theme::kGo, "HIDEOUT", "home");
}

Label& AddResultLine(Object& parent, std::string name, float y, std::string caption, std::string icon,
                     Color color) {
  // The name serves three times, so only the last use may move it.
  Object& well = AddWell(parent, name + " Line", At(kBottom, 0, y, 760, 130));
  AddLabel(well, name + " Caption", At(anchor::kLeft, 170, 0, 260, 80), std::move(caption), 48, theme::kMuted)
      .style.align = Align::Left;
  Label& value = AddLabel(well, std::move(name), At(anchor::kRight, -250, 0, 420, 100), {}, 72);
  value.style.align = Align::Right;
  value.style.icon = std::move(icon);
  value.style.iconColor = color;
  return value;
}

VideoButtonLooks AddDoubling(Object& parent) {
  VideoButtonLooks looks = AddVideoButton(parent, "Double Money", At(kBottom, 0, 310, 700, 150), {});
  // The badge hangs on the button, not on one of its looks, so it stays through loading and ready.
  Image& badge = AddImage(looks.button.object(), "Times Two", At(kTopRight, -20, -14, 130, 90),
                          Sprite::Circle(), theme::kGold);
  badge.outline = 6;
  AddLabel(badge.object(), "Times Two Text", Filling(), "x2", 60);
  AddPulse(badge.object(), 0.08f);
  return looks;
}

void AddReviveOffer(Object& screen, LevelManager& heist) {
  const Dialog dialog = AddDialog(screen, "Revive Offer", {820, 940}, "SECOND CHANCE?", theme::kAlarm);
  Object& dial =
      AddImage(dialog.panel, "Dial", At(kTop, 0, -280, 340, 340), Sprite::Circle(), theme::kWell).object();
  heist.reviveAdFill = AddImage(dial, "Countdown", Filling(), Sprite::Ring(34), theme::kGold);
  heist.reviveAdFill->fill = Image::Fill::Radial;
  AddPulse(AddIcon(dial, "heart", Filling(75, 75), theme::kAlarm).object(), 0.08f, 0.6f);
  AddParagraph(dialog.panel, "Revive Text", At(kTop, 0, -510, 700, 70), "Get back up with 10 more seconds.");

  const VideoButtonLooks watch =
      AddVideoButton(dialog.panel, "Revive", At(kBottom, 0, 290, 640, 160), "REVIVE");
  // AddVideoButton starts in the loading look. Here the looks are not handed to the level manager,
  // so the ready one is set at once.
  watch.loading.SetActive(false);
  watch.ready.SetActive(true);
  watch.button.onClick.Listen(heist, &LevelManager::PlayReviveAd);
  AddButton(dialog.panel, "Give Up", At(kBottom, 0, 115, 460, 130), theme::kQuiet, "GIVE UP")
      .onClick.Listen(heist, &LevelManager::SkipReviveAd);
  heist.reviveAdWindow = dialog.root;
}

void AddDeathScreen(Object& screen, LevelManager& heist) {
  const Dialog dialog = AddResult(screen, "Death Screen", 1240, "BUSTED!", theme::kAlarm, Rgb(0x8E2446));
  Object& cell = AddWell(dialog.panel, "Cell", At(kTop, 0, -295, 400, 370));
  AddImage(cell, "Thief", Sized(240, 360), Sprite::Picture(PlayerPortrait()));
  // The middle gap is 152 against 84 at the sides, which keeps the bars off the centre of the
  // portrait. They are added after it and so stand in front.
  for (const float x : {-160.0f, -76.0f, 76.0f, 160.0f}) {
    AddImage(cell, "Bar", At(x, 0, 16, 366), Sprite::Circle(), theme::kMuted).outline = 4;
  }
  heist.deathScreenTaken = AddResultLine(dialog.panel, "Taken", 650, "STOLEN", "diamond", theme::kGold);
  heist.deathScreenMoney = AddResultLine(dialog.panel, "Reward", 500, "KEPT", "cash-multiple", theme::kGo);

  const VideoButtonLooks doubling = AddDoubling(dialog.panel);
  doubling.button.onClick.Listen(heist, &LevelManager::DoubleMoneyGameOver);
  heist.deathScreenAdButton = doubling.button.object();
  heist.deathScreenMoneyDouble = doubling.label;
  heist.adButtonLoadingDeathScreen = doubling.loading;
  heist.adButtonLoadedDeathScreen = doubling.ready;
  AddContinue(dialog.panel).onClick.Listen(heist, &LevelManager::GoBackToHideout);
  heist.deathScreen = dialog.root;
}

void AddCountBar(Object& panel, GameOverScreen& screen) {
  constexpr float kWidth = 720;
  Object& track =
      AddImage(panel, "Track", At(kTop, 0, -760, kWidth, 64), Sprite::Rounded(8), theme::kGold).object();
  track.Get<Image>().outline = 8;
  track.Get<Image>().sheen = 0.35f;
  // Its negative scale lays it leftward from the bar's right end.
  Object& cover = AddImage(track, "Cover", At(anchor::kRight, 0, 0, kWidth, 64), {}, theme::kWell).object();
  // The cover hides the part not yet counted. With an x scale of -0.25 it takes the last 180 of
  // 720, so 540 of gold show, and the matching place for the badge is -360 + 540 = 180.
  cover.Get<Widget>().pivot = anchor::kLeft;
  screen.fillRect = cover;
  screen.line = AddBadge(track, "diamond", Sized(100, 100), theme::kGold).object().Get<Widget>();
  screen.startPosLineX = -kWidth / 2;
  screen.endPosLineX = kWidth / 2;
  screen.collectedItemsText = AddLabel(panel, "Collected", At(kTop, 0, -650, 600, 90), {}, 80);
  screen.collectedItemsText->style.icon = "diamond";
  screen.collectedItemsText->style.iconColor = theme::kGold;
}

void AddGetawayScreen(Object& parent, LevelManager& heist) {
  const Dialog dialog = AddResult(parent, "Getaway Screen", 1440, "GOT AWAY!", theme::kVideo, Rgb(0x1F78B8));
  auto& screen = dialog.root.Add<GameOverScreen>();
  screen.levelManager = heist;
  screen.companionsManager = heist.cManager;
  screen.icon = AddPicture(dialog.panel, "Next Map", At(kTop, 0, -300, 380, 380));
  AddParagraph(dialog.panel, "Next Map Text", At(kTop, 0, -545, 800, 60),
               "Take it all in one heist to get here.", 40);
  AddCountBar(dialog.panel, screen);

  Object& lower = AddWidget(dialog.panel, "Lower Part");
  screen.cg = lower.Add<Group>();
  // The reward and the doubling offer start unseen, and the screen can fade both in through this
  // one group.
  screen.cg->alpha = 0;
  Label& counting = AddLabel(dialog.panel, "Counting", At(kBottom, 0, 410, 700, 80), "Counting the loot...",
                             56, theme::kMuted);
  // This line is the group's opposite: it shows while alpha is exactly 0 and goes at the first
  // step of the fade. Only the label is disabled, not its object, so the motion keeps running and
  // can bring it back.
  AddPulse(counting.object(), 0.03f).AddMotion([&counting, cg = screen.cg](Animator&, float) {
    counting.SetEnabled(cg->alpha == 0);
  });
  screen.rewardText = AddResultLine(lower, "Reward", 500, "EARNED", "cash-multiple", theme::kGo);
  const VideoButtonLooks doubling = AddDoubling(lower);
  doubling.button.onClick.Listen(screen, &GameOverScreen::WatchRewardedVideo);
  screen.ad = doubling.button.object();
  screen.doubleMoneyText = doubling.label;
  screen.adButtonLoading = doubling.loading;
  screen.adButtonLoaded = doubling.ready;
  // The count takes over a second for each valuable, so the way out does not wait for it.
  AddContinue(dialog.panel).onClick.Listen(screen, &GameOverScreen::GoBackToHideout);
  heist.gameOverScreen = screen;
}

void AddNewZoneScreen(Object& screen, LevelManager& heist) {
  const Dialog dialog = AddResult(screen, "New Zone", 1480, "CLEANED OUT!", theme::kGold, Rgb(0x7C45D6));
  heist.mapIconImage = AddPicture(dialog.panel, "Completed Map", At(kTop, 0, -340, 460, 460));
  Image& tick =
      AddBadge(heist.mapIconImage->object(), "check", At(kBottomRight, -20, 20, 150, 150), theme::kGo);
  AddPulse(tick.object());
  heist.levelNameText = AddLabel(dialog.panel, "Completed", At(kTop, 0, -710, 820, 190), {}, 72);

  Object& stage = AddWell(dialog.panel, "Crew", At(kBottom, 0, 450, 820, 420));
  // The row has no height: the icons stand upward from this line, above the survivors' label.
  heist.deadUIHolder = AddRow(stage, "Crew Row", At(kBottom, 0, 100, 800, 0), -24);
  heist.playerUIElement = MakePlayerIcon;
  heist.helperUIElement = MakeHelperIcon;
  heist.helpersLeftText = AddLabel(stage, "Survivors", At(kBottom, 0, 56, 760, 76), {}, 58);
  heist.helpersLeftText->style.icon = "account-multiple";
  AddContinue(dialog.panel).onClick.Listen(heist, &LevelManager::GoBackToHideout);
  // Hung on this dialog's root, not on the shared screen, so the other endings stay without it.
  AddConfettiRain(dialog.root);
  heist.newZone = dialog.root;
}

}  // namespace

void AddHeistResults(LevelManager& heist) {
  Object& screen = AddScreen(heist.world(), "Heist Results", order::kDialogs);
  AddReviveOffer(screen, heist);
  AddDeathScreen(screen, heist);
  AddGetawayScreen(screen, heist);
  AddNewZoneScreen(screen, heist);
}

}  // namespace lf
