/*
 * Builds the way into the bonus level: a vault with its pad, lock and sign, and the panel that
 * offers the level for play or for a video. AddBonusEntrance makes the root with its trigger and
 * its BonusData, and then AddVault and AddOfferPanel fill that component's fields with the labels,
 * buttons and images they create. From then on the state lives in BonusData: a motion on the root
 * reads it each time it runs to show the lock or the pad, and the buttons call back into it.
 */
#include "content/prefabs/bonus_entrance.h"

#include "actors/player/player_controller.h"
#include "content/models/palette.h"
#include "content/models/security.h"
#include "content/prefabs/effects.h"
#include "content/prefabs/figure.h"
#include "content/prefabs/people.h"
#include "content/prefabs/thin_over_crew.h"
#include "content/screens/game_kit.h"
#include "engine/physics/collider.h"
#include "frame/layers.h"
#include "modes/bonus/bonus_data.h"

namespace lf {
namespace {

// The pad's near edge is at z -2.2 + 1.3 = -0.9, which leaves 0.4 between it and the vault's solid
// front at z -0.5.
constexpr Vec3 kPad{0, 0, -2.2f};
constexpr float kPadRadius = 1.3f;
// A full turn of the wheel takes 360 / 70, or about 5.1 seconds.
constexpr float kWheelDegreesPerSecond = 70;

void AddVault(BonusData& entrance, Object& root) {
  Object& vault = AddScenery(root, "Vault", VaultMesh()).object();
  vault.layer = layers::kFurniture;
  // Centred at half its height, so that the box stands on the floor.
  vault.Add<BoxCollider>(Vec3(3.4f, 2.7f, 1), Vec3(0, 1.35f, 0));
  Object& wheel = AddModel(root, "Wheel", VaultWheelMesh(), kVaultHub).object();
  Object& pad = AddFloorRing(root, kPad, kPadRadius, paint::kPurple);
  Object& lock = AddWorldCanvas(root, "Lock", kVaultHub);
  lock.Get<Canvas>().crowdRank = crowd::kLock;
  ThinWhileOverTheCrew(lock);
  AddBadge(lock, "lock", Sized(84, 84), theme::kDisabled);

  // Polls the entrance instead of waiting for an event, so lock and pad follow `unlocked`
  // whichever way it changes. The angle is kept in the motion itself, hence `mutable`.
  root.Add<Animator>().AddMotion([entrance = Ref(entrance), wheel = Ref(wheel), pad = Ref(pad),
                                  lock = Ref(lock), angle = 0.0f](Animator&, float dt) mutable {
    lock->SetActive(!entrance->unlocked);
    pad->SetActive(entrance->unlocked);
    // While the vault is locked, playButton is not looked at. It is filled in by AddOfferPanel,
    // which has to run before an unlocked entrance is animated. When the button cannot be pressed
    // the wheel rests at its last angle and later goes on from there.
    if (entrance->unlocked && entrance->playButton->interactable) angle += kWheelDegreesPerSecond * dt;
    wheel->SetLocalRotation(FromEuler({0, 0, angle}));
  });

  Object& signCanvas = AddWorldCanvas(root, "Sign", {0, 3, 0});
  signCanvas.Get<Canvas>().crowdRank = crowd::kSign;
  ThinWhileOverTheCrew(signCanvas);
  Object& sign = AddPanel(signCanvas, "Board", At(0, 70, 250, 132));
  entrance.timeText = AddLabel(sign, "BonusSign", Filling(14, 8), {}, 52, theme::kGold);
  entrance.timeText->style.tagScale = 1.6f;
}

void AddOfferPanel(BonusData& entrance) {
  Object& screen = AddScreen(entrance.world(), "Bonus Screen", order::kPanels);
  Object& panel = AddPanel(screen, "Bonus Panel", At(anchor::kBottom, 0, 330, 900, 500));
  entrance.anim = AddShow(panel, Entrance::FromBottom);
  AddBadge(panel, "diamond", At(anchor::kTopLeft, 140, -135, 170, 170), paint::kPurple);
  entrance.timeTextPanel =
      AddLabel(panel, "BonusTime", At(anchor::kTop, 85, -125, 600, 190), {}, 72, theme::kGold);
  entrance.timeTextPanel->style.tagScale = 1.6f;
  AddLabel(panel, "BonusHint", At(0, -12, 800, 60), "Slip past the security. Keep all you grab!", 38,
           theme::kMuted);

  // Both buttons take this one spot, so just one of playButtonObject and adButtonObject can be
  // active without covering the other.
  const Spot buttonSpot = At(anchor::kBottom, 0, 115, 520, 150);
  Object& free = AddWidget(panel, "Free");
  entrance.playButtonObject = free;
  entrance.playButton = AddButton(free, "PlayBonus", buttonSpot, theme::kGo, "PLAY", "play");
  // The button's own greying is off, because the entrance gets the image and the two colours below
  // to tint it with.
  entrance.playButton->greyWhenDisabled = false;
  entrance.playButton->onClick.Listen(entrance, &BonusData::StartBonus);
  entrance.playButtonImage = entrance.playButton->object().Get<Image>();
  entrance.avaiableColor = theme::kGo;
  entrance.unavaiableColor = theme::kDisabled;

  const VideoButtonLooks video = AddVideoButton(panel, "BonusVideo", buttonSpot, "PLAY NOW");
  video.button.onClick.Listen(entrance, &BonusData::WatchRewardedVideo);
  // The entrance also gets the loading and ready parts of this button, apart from the button's
  // object, so that they can be switched separately.
  entrance.adButtonObject = video.button.object();
  entrance.adButtonLoading = video.loading;
  entrance.adButtonLoaded = video.ready;
}

}  // namespace

BonusData& AddBonusEntrance(World& world, Vec3 position, PlayerController& player, Animator& fade) {
  Object& root = world.Create("Bonus Entrance", position);
  // Level with the middle of the player's body, so that it meets the body as the ring meets the pad.
  root.Add<SphereCollider>(kPadRadius + kRingReach, kPad + kUp * kActorHeight).SetTrigger(true);
  // Must come before the two builders below, which write into this component and bind its methods
  // to the buttons.
  auto& entrance = root.Add<BonusData>();
  entrance.playerScript = player;
  entrance.fade = fade;
  AddVault(entrance, root);
  AddOfferPanel(entrance);
  return entrance;
}

}  // namespace lf
