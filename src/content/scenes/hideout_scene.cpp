/*
 * Puts the hideout together around `HideoutManager`: garage, player, crew, truck, shops, boosts,
 * bonus door, the pad that starts a heist, and the screens. The hub is filled step by step, and
 * later steps use what it already holds, such as the crew in `AddShops` and the fade in the bonus
 * entrance. Its lists of upgrades, unlock views and arrows go by position, so the order of the
 * calls decides which entry is which. Pointers, advice and unlock views are built hidden or idle,
 * and are shown by setting one flag or waking one object.
 */
#include "content/scenes/hideout_scene.h"

#include <cmath>

#include "actors/crew/companions_manager.h"
#include "actors/player/player_controller.h"
#include "content/models/garage.h"
#include "content/models/treasure.h"
#include "content/prefabs/bonus_entrance.h"
#include "content/prefabs/effects.h"
#include "content/prefabs/guides.h"
#include "content/prefabs/navigation_surfaces.h"
#include "content/prefabs/people.h"
#include "content/prefabs/stage.h"
#include "content/prefabs/truck.h"
#include "content/scenes/hideout_parts.h"
#include "content/scenes/map_scene.h"
#include "content/screens/game_kit.h"
#include "content/screens/hideout_screens.h"
#include "content/screens/settings_screen.h"
#include "content/sounds/sounds.h"
#include "frame/game_controller.h"
#include "frame/parameters.h"
#include "frame/publisher_helpers.h"
#include "frame/sound_controller.h"
#include "frame/tags.h"
#include "hideout/camera_rail.h"
#include "hideout/play_position.h"
#include "modes/bonus/bonus_data.h"

namespace lf {
namespace {

// South of the play pad at z = 5.5, which in turn lies south of the truck at 10.6, so the player
// walks north to leave.
constexpr Vec3 kPlayerStart{0, 0, -2.5f};
constexpr Vec3 kTruckPlace{0, 0, 10.6f};
constexpr Vec3 kPlayPlace{0, 0, 5.5f};
constexpr Vec3 kBonusDoorPlace{5.6f, 0, garage::kNorth - 0.5f};
constexpr float kUnlockViewWidth = 9;
/// Wider than a heist's view, so that both rows of stalls and their signs show whole on a narrow screen.
constexpr float kGarageViewWidth = 19.5f;
// How far inside the south wall the view stops following the player, on a portrait screen and on a
// wide one, which comes nearer and so needs to come further to show what is offered there.
constexpr Vec2 kSouthWallToView{9, 5};
// Given to each unlock view, and it counts only while that view's object is active.
constexpr int kUnlockViewPriority = 20;

/// Starts after the switch, which sets itself to the standard version, and sets it back.
class ChosenVersion : public Component {
 public:
  explicit ChosenVersion(ABTesting::ABVersions version) : version(version) {}

 private:
  // Looks for the switch on its own object, so both components have to be added to the same one.
  void OnStart() override { object().Get<ABTesting>().version = version; }

  ABTesting::ABVersions version;
};

// Placed 1.5 behind the player's start, at z = -4. The crew gets no level manager here, and
// `AddShops` fills in its spawn point later.
CompanionsManager& AddCrew(World& world) {
  Object& object = world.Create(names::kCompanionsManager, kPlayerStart - kForward * 1.5f);
  object.tag = tags::kCompanionsManager;
  auto& crew = object.Add<CompanionsManager>();
  crew.companion = MakeHelper;
  crew.hideout = true;
  return crew;
}

// Takes the player and the crew ready-made, so both must exist before the call.
void AddEntryPoint(PlayerController& player, CompanionsManager& crew) {
  World& world = player.world();
  Object& object = world.Create("Logic Entry Point");
  auto& entry = object.Add<LogicEntryPoint>();
  entry.gameController = object.Add<GameController>();
  entry.playerController = player;
  entry.soundController = AddSoundController(world, Music::Hideout);
  entry.companionManager = crew;
  object.Add<QuelmHelper>();
  object.Add<OmbrelQuelmManager>();
}

/// An inactive close view, which showers what it looks at in stars when it wakes.
Object& AddUnlockView(World& world, Vec3 focus) {
  VirtualCamera& view = AddViewCamera(world, "Unlock View", focus + kUp, kUnlockViewWidth);
  view.priority = kUnlockViewPriority;
  Object& object = view.object();
  // Switched off before the stars and the sign are added. They are its children, so they appear
  // and vanish with the view, and whoever unlocks something needs to wake just this object.
  object.SetActive(false);
  Object& stars = object.AddChild("Stars");
  // Set in world space, because the parent stands where the camera is and not at the focus.
  stars.SetPosition(focus + kUp * 2.0f);
  AddGlints(stars, {2.2f, 1.5f, 1.2f}, 16);
  Object& canvas = object.AddChild("Unlock Sign");
  canvas.Add<Canvas>().sortingOrder = order::kHud;
  const Spot below = At(anchor::kBottom, 0, 330, 700, 160);
  AddEntrance(*AddBanner(canvas, "Unlocked", below, "UNLOCKED!", theme::kGold).object().Parent());
  return object;
}

/// An arrow over the place to walk to, and with it a word of advice on the HUD.
Animator& AddPointer(Object& place, Object& hud, const std::string& name, std::string advice) {
  const Label& label = AddBanner(hud, name + " Advice", At(anchor::kBottom, 0, 170, 720, 124),
                                 std::move(advice), theme::kPanel);
  // `AddBanner` returns the label, and it is the panel around it that has to slide in and out,
  // hence the parent. The arrow's motion then copies its own `kShow` flag to the banner each
  // frame, so callers set the flag on the arrow alone.
  const Ref<Animator> banner = AddShow(*label.object().Parent());
  return AddGuideArrow(place, {}).AddMotion([banner](Animator& arrow, float) {
    banner->SetBool(parameters::kShow, arrow.GetBool(parameters::kShow));
  });
}

/// Arrowheads that march toward the truck.
Object& AddWayToTruck(Object& garage) {
  Object& way = garage.AddChild("Way To Truck", kPlayPlace);
  for (const float z : {-0.4f, 0.4f}) AddModel(way, "Chevron", garage::ChevronMesh(), {0, 0.01f, z});
  // Sets the whole position each time and not a step, so nothing adds up over the loops. A quarter
  // of the way through, the chevrons are 0.15 ahead of `kPlayPlace`, at three quarters 0.15
  // behind, and at the end back where they began, so the loop has no jump.
  const Pose march = [](Object& object, float t) {
    object.SetLocalPosition(kPlayPlace + kForward * 0.15f * std::sin(2 * kPi * t));
  };
  way.Add<Animator>().AddState("March", {0.9f, march, true});
  return way;
}

// Needs `hub.cManager` to be set, because the helpers' shop gives the crew its spawn point.
void AddShops(Object& garage, Object& hud, Object& panels, HideoutManager& hub) {
  auto& manager = hub.object().Add<UpgradesManager>();
  manager.moneyText = AddMoneyChip(hud, "Money", At(anchor::kTopRight, -235, -98, 400, 104));
  for (const ShopTable& table : LoadShopTables()) {
    UpgradeData& shop = AddShopPanel(panels, table, manager);
    Object& pad = AddStall(garage, shop);
    // Each shop adds one entry here and one to `unlockCams`, so the same index finds a shop and
    // its view. The bonus door's view has no shop and must be added after this loop. `allProps`
    // may not be empty, since the view looks at its first entry.
    hub.upgrades.emplace_back(shop);
    hub.unlockCams.emplace_back(AddUnlockView(hub.world(), shop.allProps.front()->Position()));
    // What follows in the loop is for the helpers' shop alone: the spawn point beside its pad, the
    // hand on its first buy button and the arrow that leads there.
    if (table.generalUpgradeType != GeneralUpgradeType::companionsUpgrade) continue;

    hub.cManager->companionSpawnPoint = pad.AddChild("Spawn Point", {3.2f, 0, 1.6f});
    Object& hand = AddPointingHand(*shop.slots.front().regularBuyGO, "Hand", {70, 10});
    hand.SetLocalScale(Vec3(0.6f));
    hub.arrows.emplace_back(AddPointer(pad, hud, "Hire", "Hire a second helper"));
    // Ties the hand to the arrow's flag as well, so that arrow, advice and hand show and hide as
    // one.
    hub.arrows.back()->AddSwitch(std::string(parameters::kShow), 0,
                                 [hand = Ref(hand)](Object&, float t) { hand->SetActive(t > 0); });
  }
  hub.darkMaterial = MakeMaterial();
  hub.darkMaterial->SetColor(kCoverColor, Rgb(0x23274F, 0.86f));
}

/// What the remote switch may show: a trophy from a job of the old days.
void AddRemoteTrophy(Object& garage) {
  // The component sits on the holder and not on the model it is given, so it does not depend on
  // the model being active.
  Object& holder = garage.AddChild("AB Test Objects");
  holder.Add<ABTestObjects>().root =
      AddModel(holder, "Trophy", StatueMesh(2, 0, kFinestTier), {2.9f, 0, -11.4f}).object();
}

}  // namespace

void AddABSwitch(World& world, ABTesting::ABVersions version) {
  Object& object = world.Create("AB Test");
  object.tag = tags::kABTest;
  object.Add<ABTesting>().version = version;
  // The standard version needs no such help, as it is what the switch sets itself to anyway.
  if (version != ABTesting::ABVersions::standard) object.Add<ChosenVersion>(version);
  // One made before the first scene must outlast that load, which comes before its creation step.
  object.KeepAcrossScenes();
}

void BuildHideout(World& world) {
  AddABSwitch(world);
  AddNightLighting(world);
  Object& garage = AddGarage(world);
  AddRemoteTrophy(garage);
  // Baking waits for the start, by which time the stalls, furniture and other obstacles added
  // further down are in place.
  for (const NavKind kind : {NavKind::General, NavKind::Crew})
    AddNavigationSurface(world, kind).bakeOnStart = true;

  PlayerController& player = AddPlayer(world, kPlayerStart);
  player.joystick = AddJoystick(world);
  AddTracerPools(world);
  // The camera follows this rail and not the player, so that the view can stop short of the south
  // wall while the player walks on.
  Object& railObject = world.Create("Camera Rail", {0, 0, kPlayerStart.z});
  CameraRail& rail = railObject.Add<CameraRail>();
  rail.target = player.object();
  rail.view = AddFollowCamera(world, railObject, kGarageViewWidth);
  // Read from the view made just above, so the camera must exist first. The wide offset is the one
  // `FollowOffset` gives by default.
  rail.portraitOffset = rail.view->followOffset;
  rail.wideOffset = FollowOffset();
  rail.portraitSouthmost = garage::kSouth + kSouthWallToView.x;
  rail.wideSouthmost = garage::kSouth + kSouthWallToView.y;

  auto& hub = world.Create(names::kHideoutManager).Add<HideoutManager>();
  hub.player = player.object();
  hub.cManager = AddCrew(world);
  hub.truckAnim = AddTruck(world, kTruckPlace).animator;
  hub.fade = AddSceneFade(world);
  hub.arrow = AddWayToTruck(garage);
  // Added in the order of `Maps()`, so a level's index is that of its map.
  for (const MapInfo& map : Maps()) {
    hub.levels.push_back({Sprite::Picture(map.picture, kPictureRadius), map.name, map.description});
  }
  AddEntryPoint(player, *hub.cManager);

  Object& hud = AddScreen(world, "Hud", order::kHud);
  hud.Get<Canvas>().spansWideWindow = true;
  Object& panels = AddScreen(world, "Panels", order::kPanels);
  // Runs before the bonus entrance and the play pad, so that the shops' views and the hiring arrow
  // come first in the hub's lists.
  AddShops(garage, hud, panels, hub);
  // Uses the hub's fade, which therefore has to be created earlier.
  hub.bData = AddBonusEntrance(world, kBonusDoorPlace, player, *hub.fade);
  hub.unlockCams.emplace_back(AddUnlockView(world, kBonusDoorPlace));
  AddBoostSpots(garage, hud, player);

  Object& playPad = AddPad(garage, "Play Position", kPlayPlace, {3.8f, 2.6f}, theme::kGo);
  playPad.Add<PlayPosition>().playButton = AddPlayPanel(panels, hub);
  // Goes behind the hiring arrow in `hub.arrows`, which `AddShops` put there.
  hub.arrows.emplace_back(AddPointer(playPad, hud, "Heist", "Go to the truck"));

  AddTownMap(hub);
  AddRateQuestion(hub);
  AddItemStore(hud);
  AddSettings(hud, {hub, &HideoutManager::ResetProgress});
  AddNoInternetGuard(world);
}

}  // namespace lf
