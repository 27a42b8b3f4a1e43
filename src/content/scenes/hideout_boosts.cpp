/*
 * Sets up the three boosts of the hideout: double money, a better gun and the golden helper. All
 * of them share `DressOffer`, which hangs a speech bubble with a video button on the offer and
 * connects the button to `BoostOffer::WatchRewardedVideo`. The first two also go through
 * `DressSpot`, which adds a hidden prize on the floor and a timer chip on the HUD, then returns
 * the prize so that its models can be attached. The helper has a route to walk instead.
 * `AddBoostSpots` must run after the player is built, because the better gun borrows the player's
 * weapons.
 */
#include "actors/player/player_controller.h"
#include "actors/weapons/player_shooting.h"
#include "content/models/garage.h"
#include "content/models/weapons.h"
#include "content/prefabs/effects.h"
#include "content/prefabs/figure.h"
#include "content/prefabs/people.h"
#include "content/scenes/hideout_parts.h"
#include "content/screens/game_kit.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "hideout/boosts.h"

namespace lf {
namespace {

constexpr float kPopUpSeconds = 0.4f;

// What sets one boost apart from another. `DressOffer` reads just the name and the title, so an
// offer without a prize or a timer can leave out the icon and the colour, as the special helper
// does.
struct BoostLook {
  /// Its video button is "Video" followed by this.
  std::string name;
  // Shown twice for a boost spot: on the offer's panel and on its timer.
  const char* title;
  const char* icon;
  Color color;
};

/// A speech bubble, and the burst that greets the offer. The player comes from the middle of the
/// garage, so the bubble hangs on the far side.
Animator& DressOffer(BoostOffer& offer, const BoostLook& look) {
  // `side` is 1 for an offer in the north half and -1 otherwise, and flips the canvas, the tip and
  // the panel together. The panel's near edge is 200 - 340 / 2 = 30 from the bubble's origin. The
  // tip, a square of 50 turned on its corner, reaches back to about 26 - 35 = -9, so it sticks out
  // of the panel toward the offer.
  offer.particles = AddSparkle(offer.object());
  const float side = offer.object().Position().z > 0 ? 1 : -1;
  Object& canvas = AddWorldCanvas(offer.object(), look.name + " Offer", kUp * 2.4f * side);
  canvas.Get<Canvas>().sortingOrder = 1;
  canvas.Get<Canvas>().crowdRank = crowd::kOffer;
  canvas.Add<Raycaster>();
  Object& bubble = AddWidget(canvas, "Bubble", Sized(0, 0));
  Image& tip = AddImage(bubble, "Tip", At(0, 26 * side, 50, 50), Sprite::Rounded(8), theme::kInk);
  tip.object().SetLocalRotation(FromEuler({0, 0, 45}));
  Object& panel = AddPanel(bubble, "Panel", At(0, 200 * side, 440, 340));
  AddLabel(panel, "Boost Title", At(0, 112, 400, 64), look.title, 52, theme::kGold);
  AddLabel(panel, "Boost Length", At(0, 54, 400, 50), "for 5 minutes", 40).style.icon = "timer";

  const VideoButtonLooks video = AddVideoButton(panel, "Video" + look.name, At(0, -62, 360, 140), "FREE");
  video.button.onClick.Listen(offer, &BoostOffer::WatchRewardedVideo);
  offer.adButtonLoading = video.loading;
  offer.adButtonLoaded = video.ready;
  return AddShow(bubble);
}

/// Returns what pops up, for its models.
Object& DressSpot(BoostSpot& spot, const BoostLook& look, Object& timers) {
  spot.anim = DressOffer(spot, look);
  // The spot itself stands at actor height, so the prize is lowered by as much to rest on the
  // floor.
  Object& prize = spot.object().AddChild("Prize", -kUp * kActorHeight);
  prize.SetActive(false);
  prize.Add<NavObstacle>().radius = 1;
  AddFloorRing(prize, {}, 1.4f, look.color);
  // The panel opens as the player's ring meets this one, which stops at the front wall.
  AddReachRing(prize, BoostOffer::kPanelDistance - kPlayerRingRadius, look.color,
               garage::kSouth - spot.object().Position().z);
  AddGlints(prize, {1, 1.5f, 1}, 4);
  // Grows from 0.05 and not from 0, so the scale never starts out degenerate.
  prize.Add<Animator>().AddState("PopUp", {kPopUpSeconds, [](Object& object, float t) {
                                             object.SetLocalScale(Vec3(Lerp(0.05f, 1.0f, EaseOvershoot(t))));
                                           }});
  // Holds whichever prize the spot offers, so the gun case goes in here as well as the piggy bank.
  // The same goes for the `twoTimesMoney` members below.
  spot.piggy = prize;

  Label& title = AddChip(timers, look.name + " Timer", Sized(380, 100), look.icon, look.color, look.title);
  title.style.size = 34;
  // The title moves up and the bar down to share a chip 100 high. The bar covers -22 - 14 = -36 to
  // -22 + 14 = -8, which keeps it inside the chip's lower half.
  title.object().Get<Widget>().position.y = 18;
  spot.twoTimesMoneyUI = title.object().Parent();
  Slider& bar = AddBar(*spot.twoTimesMoneyUI, "Time Left", At(40, -22, 240, 28), look.color);
  // The spot is given the fill image to drive, so the slider component is switched off.
  bar.SetEnabled(false);
  spot.twoTimesMoneyImageFill = bar.fill;
  AddEntrance(*spot.twoTimesMoneyUI);
  return prize;
}

void AddSpecialHelper(Object& garage) {
  // The order of the children is the order of the route's points, and the helper starts at the
  // first.
  Object& route = garage.AddChild("Special Helper Route");
  for (const Vec3& point : {Vec3(-5.4f, 0, 8.2f), Vec3(-3.4f, 0, 8.4f), Vec3(-2.9f, 0, 11.4f)})
    route.AddChild("Point", point);

  // A world position is used here as one local to the garage, which agrees as long as the garage's
  // root stays at the origin and unturned.
  Object& character = garage.AddChild("Special Helper", route.Child(0).Position() + kUp * kActorHeight);
  const Figure figure = AddFigure(character, Costume::GoldHelper);
  figure.gunMount.SetActive(false);
  AddGlints(character, {0.6f, 1, 0.6f}, 3);
  auto& helper = character.Add<SpecialHelper>();
  helper.agent = character.Add<NavAgent>();
  helper.agent->kind = NavKind::Crew;
  helper.modelHolder = figure.modelHolder;
  helper.anim = figure.animator;
  helper.movePositionsHolder = route;
  helper.adAnim = DressOffer(helper, {"SpecialHelper", "GOLD HELPER"});
}

}  // namespace

void AddBoostSpots(Object& garage, Object& hud, PlayerController& player) {
  // Under the buttons on the left, so that the bonus sign over the right-hand corner stays clear.
  Object& timers = AddColumn(hud, "Boost Timers", At(anchor::kTopLeft, 225, -300, 0, 0), 26);

  auto& money = garage.AddChild("Two Times Money", {0, kActorHeight, -14.6f}).Add<TwoTimesMoney>();
  Object& piggy = DressSpot(money, {"TwoTimesMoney", "DOUBLE MONEY", "cash-multiple", Rgb(0xFF7FB0)}, timers);
  AddModel(piggy, "Piggy Bank", garage::PiggyBankMesh(), {}, 30).object().Add<BlobShadow>(1.1f);

  auto& weapon = garage.AddChild("Better Weapon", {0, kActorHeight, -7.2f}).Add<BetterWeapon>();
  Object& gunCase =
      DressSpot(weapon, {"BetterWeapon", "BETTER GUN", "crosshairs-gps", theme::kAlarm}, timers);
  AddModel(gunCase, "Case", garage::GunCaseMesh()).object().Add<BlobShadow>(1.2f);
  Object& gun = AddModel(gunCase, "Gun", MachineGunMesh(), {-0.4f, 1.15f, -0.1f}).object();
  gun.SetLocalRotation(FromEuler({-8, 90, -40}));
  gun.SetLocalScale(Vec3(1.4f));
  // `at` throws if there is no `PlayerShooting` below the player. The reference is to the
  // component itself, so it stays valid after the temporary list is gone.
  const auto& shooting = *player.object().FindAllBelow<PlayerShooting>().at(0);
  weapon.ak = shooting.ak;
  weapon.m249 = shooting.m249;

  AddSpecialHelper(garage);
}

}  // namespace lf
