/*
 * Builds the town map and the mission dialog and hands their parts to the HideoutManager. The
 * waves and the towns hang on one panel, which is what dragging moves and the opening animation
 * scales; the close button and the dialog hang on the root and stay in place. Each town has a
 * picture with a lock at every stop and a separate layer of map slots that cover the locks. The
 * manager's levels must be filled before this runs, since names and icons are read from them here.
 */
#include "content/models/town.h"
#include "content/screens/hideout_screens.h"
#include "frame/parameters.h"
#include "heist/map_file.h"
#include "hideout/map_movement.h"

namespace lf {
namespace {

constexpr Color kSea = Rgb(0x1D3E8F);
constexpr Color kCrest = Rgb(0x3463C4);
// The furthest that the panel may be dragged from its middle, to either side and up or down.
constexpr Vec2 kDragReach{220, 260};
constexpr float kOpenSeconds = 0.35f;

/// Crests on the sea, as far out as a wide window shows it.
void AddWaves(Object& panel) {
  Object& sea = AddWidget(panel, "Waves");
  AddBob(sea, {24, 0}, 5);
  // The fixed seed gives the same sea on every visit.
  Random random(1);
  for (int row = -5; row <= 5; ++row) {
    for (int column = -4; column <= 4; ++column) {
      // Crests sit on a loose grid: column 2 of row -1 starts from (880, -270) and is then shifted
      // by at most 220 across and 110 up or down.
      const Vec2 place =
          Vec2(column, row) * Vec2(440, 270) + Vec2(random.InsideUnitSphere()) * Vec2(220, 110);
      // The circle is stretched to between 70 and 170 wide and only 14 high, which makes a flat
      // streak.
      AddImage(sea, "Crest", At(place.x, place.y, random.Range(70, 170), 14), Sprite::Circle(), kCrest);
    }
  }
}

// `map` indexes hub.levels without a check, so the caller must keep it in range.
void AddSlot(Object& slots, HideoutManager& hub, const Spot& spot, int map) {
  Image& face =
      AddImage(slots, "MapSlot", spot, Sprite::Picture(hub.levels[map].icon.texture, Sprite::kRound));
  face.outline = 10;
  face.outlineColor = theme::kPaper;
  face.shadow = 12;
  Object& slot = face.object();
  Button& button = slot.Add<Button>();
  button.greyWhenDisabled = false;
  // The handler passes the kind of game but not the map, so which mission is shown is up to the
  // manager.
  button.onClick.Listen(hub,
                        [&hub] { hub.OpenMapInfo(static_cast<int>(HideoutManager::GameType::normalHeist)); });

  // The ring, the pin and the name share one parent, so they can be switched together.
  Object& marker = AddWidget(slot, "Marker");
  AddPulse(AddImage(marker, "Ring", Filling(-22, -22), Sprite::Ring(12), theme::kGold).object());
  AddBob(AddIcon(marker, "map-marker", At(anchor::kTop, 0, 70, 130, 130), theme::kAlarm).object(), {0, 10});
  AddBanner(marker, "Slot Name", At(anchor::kBottom, 0, -42, 400, 80), hub.levels[map].name, theme::kPanel)
      .style.wrap = false;

  // Both badges start hidden. For "New" the parent of the label is switched off, as the label is
  // only the text on the ribbon.
  Object& badges = AddWidget(slot, "Badges");
  AddBanner(badges, "New", At(anchor::kTopRight, 15, -10, 150, 76), "NEW", theme::kAlarm)
      .object()
      .Parent()
      ->SetActive(false);
  AddBadge(badges, "check", At(anchor::kBottomRight, -15, 20, 96, 96), theme::kGo).object().SetActive(false);
}

/// Child 0 is the town with its locked stops, and child 1 the slots that cover them.
Object& AddTown(Object& holder, HideoutManager& hub, int town) {
  const std::string name(kTownNames[town]);
  Object& root = AddWidget(holder, name);
  Object& picture = AddImage(root, "Picture", Sized(kTownPictureSize.x, kTownPictureSize.y),
                             Sprite::Picture(TownPicture(town)))
                        .object();
  AddBanner(picture, "Town Name", At(0, 800, 660, 130), name, theme::kGold);
  Object& slots = AddWidget(root, "Slots");
  const int first = town * HideoutManager::kMapsPerTown;
  // Stops when the levels run out, so the last town may have fewer stops. If a town had 5 maps and
  // there were 12 levels, town 2 would start at 10 and get two slots.
  for (int k = 0; k < HideoutManager::kMapsPerTown && first + k < std::ssize(hub.levels); ++k) {
    const Vec2 stop = kTownStops[k];
    // The lock is 116 wide and the slot at the same stop 190, so the slot hides it, and the lock
    // appears once the slot is switched off.
    AddBadge(picture, "lock", At(stop.x, stop.y, 116, 116), theme::kDisabled);
    AddSlot(slots, hub, At(stop.x, stop.y, 190, 190), first + k);
  }
  return root;
}

// Title, picture and mission text are left blank for the manager to fill. The dialog is added to
// the map's root, so it cannot be seen while the map is closed.
void AddMissionInfo(Object& screen, HideoutManager& hub) {
  const Dialog dialog = AddDialog(screen, "Mission", {860, 1060}, {});
  hub.mapInfo = dialog.root;
  hub.mapNameForMap = dialog.title;
  dialog.title.style.wrap = false;
  hub.mapIconForMap = AddPicture(dialog.panel, "Mission Picture", At(0, 180, 480, 480));
  hub.missionTypeText =
      AddLabel(AddWell(dialog.panel, "Well", At(0, -180, 720, 170)), "Mission Type", Filling(20, 14), {}, 58);
  AddCloseButton(dialog.panel, "CloseMission").onClick.Listen(hub, &HideoutManager::CloseMapInfo);

  Button& play = AddButton(dialog.panel, "PlayMission", At(anchor::kBottom, 0, 140, 620, 160), theme::kGo,
                           "PLAY", "truck");
  play.onClick.Listen(hub, &HideoutManager::PlayFromMap);
  hub.playButton2 = AddShow(play.object());
  hub.playButton2->SetBool(parameters::kShow, true);
}

}  // namespace

void AddTownMap(HideoutManager& hub) {
  Object& screen = AddScreen(hub.world(), "Town Map Screen", order::kPanels + 1);
  Object& root = AddBackdrop(screen, "Town Map", kSea);
  root.SetActive(false);
  // The opening pose fades the map through this Group, so it has to be on the root.
  root.Add<Group>();
  hub.mapScreen = root;

  Object& panel = AddWidget(root, "Map Panel", Sized(0, 0));
  AddWaves(panel);
  Object& towns = AddWidget(panel, "Towns");
  hub.townsHolder = towns;
  // Towns are appended in the order of kTownNames, so an index into hub.towns is also the town's
  // number.
  for (int town = 0; town < std::ssize(kTownNames); ++town) hub.towns.push_back({AddTown(towns, hub, town)});
  // The map fades in while it shrinks into place: with the eased time at 0.5, alpha is 0.55 and
  // the scale 1.125. It ends at 1 for both. The panel is held as a Ref because the pose is kept by
  // the animator.
  const Pose open = [holder = Ref(panel)](Object& object, float t) {
    object.Get<Group>().alpha = Lerp(0.1f, 1.0f, EaseOut(t));
    holder->SetLocalScale(Vec3(Lerp(1.25f, 1.0f, EaseOut(t))));
  };
  root.Add<Animator>().AddState("ShowMap", {kOpenSeconds, open}).realTime = true;

  auto& movement = root.Add<MapMovement>();
  movement.rectTransform = panel.Get<Widget>();
  movement.myCanvas = screen.Get<Canvas>();
  movement.minX = -kDragReach.x;
  movement.maxX = kDragReach.x;
  movement.minY = -kDragReach.y;
  movement.maxY = kDragReach.y;
  hub.mapMovement = movement;

  Button& close = AddCloseButton(root, "CloseMap");
  // Replaces the position that AddCloseButton chose, since the root is a full backdrop and not a
  // dialog panel.
  close.object().Get<Widget>().position = {-100, -100};
  close.onClick.Listen(hub, &HideoutManager::CloseMap);
  AddMissionInfo(root, hub);
}

}  // namespace lf
