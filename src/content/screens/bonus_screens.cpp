/*
 * Builds the screens of the solo mission and hands their parts to BonusManager, which runs them.
 * AddBonusScreens makes the HUD with its ending, clock, progress bar and take, then a dialog of
 * explanation pages on a screen of its own, and finally the fade. Each page shows a picture taken
 * of a small staged world, set up by that page's own function.
 */
#include "content/screens/bonus_screens.h"

#include <array>

#include "content/models/palette.h"
#include "content/models/security.h"
#include "content/models/treasure.h"
#include "content/prefabs/effects.h"
#include "content/prefabs/security.h"
#include "content/prefabs/stage.h"
#include "content/screens/heist_hud.h"
#include "engine/render/mesh_builder.h"
#include "modes/bonus/bonus_manager.h"

namespace lf {
namespace {

using namespace anchor;

struct Page {
  const char* title;
  const char* text;
  /// Puts what the page is about to the right of the thief.
  void (*stage)(Object& set);
};

void StageLoot(Object& set) {
  AddModel(set, "Gems", LootMesh(LootKind::Gems, 2), {0.6f, 0, -0.5f}).object().Add<Outline>();
  AddModel(set, "Gold", LootMesh(LootKind::GoldBars, 2), {2.4f, 0, 0.5f}).object().Add<Outline>();
  // Lies at the gems' position; if they are moved, the ring has to follow.
  AddFloorRing(set, {0.6f, 0, -0.5f}, 1.05f, paint::kGold);
}

void StageLaser(Object& set) {
  Object& post = AddModel(set, "Post", LaserPostMesh(), {0.2f, 0, 1.9f}, 155).object();
  AddBeam(post.AddChild("Beam", kUp * kLaserHeight), 9);
}

void StageWatchman(Object& set) {
  AddWatchmanFigure(set.AddChild("Guard", {3, kActorHeight, 0.6f}))
      .modelHolder.SetLocalRotation(FromYaw(250));
}

constexpr std::array<Page, 3> kPages{{
    {"GRAB IT ALL", "No crew and no gun. Stand near loot to pocket it before the clock runs out.", StageLoot},
    {"MIND THE LASERS", "Beams switch on and off. Cross while the line on the floor is green.", StageLaser},
    {"STAY UNSEEN", "Keep out of the guards' cones. If you are caught, you still keep your take.",
     StageWatchman},
}};

// The lambda copies the stage function's pointer and keeps no reference to the page. The floor
// mesh is static, so the pictures share one. At 512 by 288 the picture has the same 16 to 9 shape
// as its 800 by 450 frame, so it is not stretched.
TexturePtr PagePicture(const Page& page) {
  return MakePhoto(512, 288, [stage = page.stage](World& world) {
    static const MeshPtr floor = MakeMesh([](MeshBuilder& b) { b.Tile({}, {40, 40}, Rgb(0x6C75B8)); });
    Object& set = world.Create("Set");
    AddModel(set, "Floor", floor);
    AddFigure(set.AddChild("Thief", {-2.4f, kActorHeight, -0.3f}), Costume::Burglar)
        .modelHolder.SetLocalRotation(FromYaw(140));
    stage(set);
    Object& camera = AddMainCamera(world).object();
    camera.SetRotation(FromEuler({40, 0, 0}));
    // Needs the rotation set above, since it backs off along the view direction. Stepping back 14
    // from a point 0.6 above the origin keeps that point in the middle of the picture, and the
    // narrow field of view makes up for the distance.
    camera.SetPosition(kUp * 0.6f - camera.Forward() * 14.0f);
    camera.Get<Camera>().fieldOfView = 20;
  });
}

void AddExplanation(BonusManager& bonus) {
  // Static, so building the scene again reuses the pictures. They are listed by hand: a fourth
  // page needs an entry here, or the loop below would read past the end.
  static const std::array pictures{PagePicture(kPages[0]), PagePicture(kPages[1]), PagePicture(kPages[2])};
  Object& screen = AddScreen(bonus.world(), "Explanation Screen", order::kDialogs);
  const Dialog dialog = AddDialog(screen, "Explanation", {920, 1180}, "SOLO MISSION");
  bonus.explanation = dialog.root;
  for (size_t i = 0; i < kPages.size(); ++i) {
    Object& page = AddWidget(dialog.panel, "Page");
    AddPicture(page, "Picture", At(kTop, 0, -340, 800, 450)).sprite =
        Sprite::Picture(pictures[i], kPictureRadius);
    AddHeading(page, "ExplanationTitle", At(0, -55, 800, 100), kPages[i].title);
    AddParagraph(page, "ExplanationText", At(0, -190, 800, 170), kPages[i].text);
    Object& dots = AddRow(page, "Dots", At(0, -315, 300, 30), 20);
    // Each page carries its own row with one dot per page; on page 1 of 0 to 2, the middle dot is
    // gold.
    for (size_t dot = 0; dot < kPages.size(); ++dot) {
      AddImage(dots, "Dot", Sized(26, 26), Sprite::Circle(), dot == i ? theme::kGold : theme::kCard);
    }
    AddEntrance(page, Entrance::Fade);
    // The dialog opens on the first page. The others wait switched off, in reading order, in
    // `explanationPanels`.
    page.SetActive(i == 0);
    bonus.explanationPanels.emplace_back(page);
  }
  // Hangs on the panel and not on a page, so this one button stays while the pages change.
  AddButton(dialog.panel, "Next", At(kBottom, 0, 135, 520, 150), theme::kGo, "NEXT", "arrow-right-bold")
      .onClick.Listen(bonus, &BonusManager::ContinueExplanation);
}

void AddEnding(Object& hud, BonusManager& bonus) {
  Image& frame =
      AddImage(hud, "Caught Overlay", Filling(), Sprite::Ring(28, 0), theme::kAlarm.WithAlpha(0.8f));
  frame.object().Get<Widget>().bleed = true;
  AddEntrance(frame.object(), Entrance::Fade);
  // Built hidden, since `completeLevelUI` belongs to the end of the mission.
  frame.object().SetActive(false);
  bonus.completeLevelUI = frame.object();
  bonus.alarmUI = AddAlarmBanner(hud, "CAUGHT!");

  Object& panel = AddPanel(hud, "Money Taken", At(kBottom, 0, 560, 760, 280));
  AddBanner(panel, "Money Taken Title", At(kTop, 0, 0, 560, 110), "YOUR TAKE", theme::kGold);
  // Starts without text, as the amount is not known while the screen is built.
  bonus.stolenMoneyText = AddLabel(panel, "Stolen Money", At(0, -20, 680, 140), {}, 104);
  bonus.stolenMoneyText->style.icon = "cash-multiple";
  bonus.stolenMoneyText->style.iconColor = theme::kGo;
  bonus.moneyTakenAnim = AddShow(panel);

  Button& escape = AddEscapeButton(hud);
  escape.onClick.Listen(bonus, &BonusManager::EndLevel);
  // The animator is taken from the button's parent, so the holder that AddEscapeButton puts around
  // the button must stay its direct parent.
  bonus.escapeButton = escape.object().Parent()->Get<Animator>();
}

}  // namespace

void AddBonusScreens(BonusManager& bonus) {
  Object& hud = AddScreen(bonus.world(), "HUD", order::kHud);
  AddEnding(hud, bonus);

  const AlarmClockLooks clock = AddAlarmClock(hud, hud);
  // The clock has two looks, each with its own time label: the intro feeds the first timer and the
  // big text, the smaller clock the second. Swapping a pair would send the time to the wrong one.
  bonus.firstTimer = clock.intro;
  bonus.bigTimerText = clock.introTime;
  bonus.secondTimer = clock.clock;
  bonus.timerText = clock.time;

  const StolenBarLooks progress = AddStolenBar(hud);
  bonus.progressBarAnim = progress.animator;
  bonus.progressBar = progress.fill;
  bonus.progressBarText = progress.count;

  const TakeLooks take = AddTake(hud);
  bonus.moneyText = take.total;
  // Low on the screen, over the floor that the thief has left behind: in the middle, a pop-up would
  // float across the lasers ahead just when they matter.
  auto& popups = take.popups.Get<Widget>();
  // Equal anchors pin the widget to a single point, so the position that follows is an offset from
  // the bottom of the screen, 420 units up.
  popups.anchorMin = popups.anchorMax = kBottom;
  popups.position = {0, 420};
  bonus.moneyContainer = take.popups;
  bonus.moneyShower = MakeMoneyPopup;

  // Has its own screen at order::kDialogs, apart from the HUD at order::kHud.
  AddExplanation(bonus);
  bonus.fade = AddSceneFade(bonus.world());
}

}  // namespace lf
