/*
 * Builds the hideout's play panel and its question about rating, and a dialog for a lost
 * connection. The first two store their parts in the hideout manager, and their buttons call back
 * into it. The third brings its own controller and needs nothing but the world.
 */
#include "content/screens/hideout_screens.h"

#include <cmath>

#include "frame/no_internet_controller.h"

namespace lf {

Animator& AddPlayPanel(Object& screen, HideoutManager& hub) {
  Object& sheet = AddWidget(screen, "Play Panel", At(anchor::kBottom, 0, 370, 980, 650));
  // "Show" moves the sheet, while the group handed to the manager sits on the panel inside it, so
  // the two do not write to the same object.
  Animator& show = AddShow(sheet, Entrance::FromBottom);
  Object& panel = AddPanel(sheet, "Panel", Filling());
  hub.playCanvasGroup = panel.Add<Group>();
  hub.normalPlayBackground = panel.Get<Image>();

  Object& info = AddWidget(panel, "Map Info");
  hub.normalMapInfo = info;
  hub.levelText = AddBanner(info, "Level", At(anchor::kTop, 0, 0, 440, 116), {}, theme::kGold);
  hub.levelIcon = AddPicture(info, "Map Picture", At(anchor::kBottomLeft, 190, 185, 280, 280));
  hub.levelName = AddLabel(info, "Map Name", At(anchor::kTop, 0, -130, 800, 96), {}, 84);
  hub.levelDescription = AddParagraph(info, "Map Description", At(anchor::kTop, 0, -240, 900, 110), {}, 42);
  hub.levelDescription->color = theme::kMuted;

  Object& play = AddWidget(panel, "Map Play");
  hub.normalMapPlay = play;
  // The buttons are pressed after this function has returned, so each handler keeps a Ref of its
  // own to the panel's animator.
  const Ref<Animator> shown = show;
  Button& start =
      AddButton(play, "Play", At(anchor::kBottomRight, -330, 185, 540, 200), theme::kGo, "PLAY", "truck");
  start.onClick.Listen(hub, [&hub, shown] { hub.PlayGame(*shown); });
  AddPulse(start.object(), 0.02f);
  AddCloseButton(play, "ClosePlay").onClick.Listen(hub, [&hub, shown] { hub.ClosePlay(*shown); });

  Button& map =
      AddButton(panel, "TownMap", At(anchor::kBottom, 0, 180, 680, 190), theme::kGold, "TOWN MAP", "map");
  map.onClick.Listen(hub, &HideoutManager::OpenMap);
  // The button starts out hidden. It lies outside the two map holders, so hiding them leaves it
  // alone.
  map.object().SetActive(false);
  hub.newMapButton = map.object();
  return show;
}

void AddRateQuestion(HideoutManager& hub) {
  Object& screen = AddScreen(hub.world(), "Rate Screen", order::kDialogs);
  const Dialog dialog = AddDialog(screen, "Rate", {920, 720}, "HAVING FUN?");
  Object& stars = AddRow(dialog.panel, "Stars", At(0, 150, 0, 0), -6);
  for (const float size : {130.0f, 160.0f, 200.0f, 160.0f, 130.0f}) {
    // The last argument grows with the star, from 1.08 to 1.67, so stars of different size pulse
    // out of step.
    AddPulse(AddIcon(stars, "star", Sized(size, size), theme::kGold).object(), 0.06f, size / 120);
  }
  AddParagraph(dialog.panel, "Rate Question", At(0, -35, 780, 140), "Would you like to rate Lightfinger?",
               54);
  AddButton(dialog.panel, "RateLater", At(anchor::kBottom, -210, 135, 390, 150), theme::kQuiet, "NOT NOW")
      .onClick.Listen(hub, [&hub] { hub.Rated(false); });
  AddButton(dialog.panel, "RateYes", At(anchor::kBottom, 210, 135, 390, 150), theme::kGo, "YES", "thumb-up")
      .onClick.Listen(hub, [&hub] { hub.Rated(true); });
  hub.rateScreen = dialog.root;
}

void AddNoInternetGuard(World& world) {
  Object& screen = AddScreen(world, "No Internet Screen", order::kDialogs + 1);
  // The controller sits on the screen, not on the dialog, so it stays active while the dialog is
  // hidden.
  auto& guard = screen.Add<NoInternetController>();
  const Dialog dialog = AddDialog(screen, "No Internet", {920, 800}, "NO INTERNET", theme::kAlarm);
  guard.panel = dialog.root;
  const Ref<Object> badge = AddBadge(dialog.panel, "wifi-off", At(0, 175, 220, 220), theme::kAlarm).object();
  AddParagraph(dialog.panel, "No Internet Text", At(0, -50, 780, 170),
               "Check your connection. The game goes on as soon as you are online again.", 48);
  AddButton(dialog.panel, "Retry", At(anchor::kBottom, 0, 135, 560, 150), theme::kGo, "TRY AGAIN", "refresh")
      .onClick.Listen(guard, &NoInternetController::CallCheckSequence);

  // Three full swings that die away: at t = 1/12 the badge stands at 18 * 11/12 = 16.5 degrees,
  // and at t = 1 it is upright again. The pose ignores the object it is given, because the
  // animator is on the dialog and only the badge should turn.
  const Pose shake = [badge](Object&, float t) {
    badge->SetLocalRotation(FromEuler({0, 0, 18 * (1 - t) * std::sin(6 * kPi * t)}));
  };
  dialog.root.Add<Animator>().AddState("ShowNoInternet", {0.9f, shake}).realTime = true;
}

}  // namespace lf
