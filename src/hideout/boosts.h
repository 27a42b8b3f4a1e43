#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "frame/boost_timer.h"
#include "frame/math_helpers.h"

namespace lf {

class CompanionsManager;
class NavAgent;
class ParticleSystem;

/// Something in the hideout that offers five minutes of a boost for a video, on a panel that is open
/// while the player is near.
class BoostOffer : public Component {
 public:
  /// How near the player's middle comes to its own before the panel opens.
  static constexpr float kPanelDistance = 4;

  Ref<ParticleSystem> particles;
  Ref<Object> adButtonLoading;
  Ref<Object> adButtonLoaded;

  void WatchRewardedVideo();
  void RewardedVideoCallback(bool complete);
  virtual void Activate() = 0;

 protected:
  BoostOffer(TextKey key, std::string_view placement) : key(key), placement(placement) {}

  void OnStart() override;
  float DistanceToPlayer() const;
  /// Opens the panel while the player is near, unless a pad that they stand on offers already, or
  /// another boost that is nearer to them.
  void OpenWhileNear(Animator& panel);

  const TextKey key;
  Ref<Object> player;

 private:
  bool AnotherOffers() const;

  const std::string_view placement;
  bool isShowing = false;
  /// What the shops' and the truck's pads show: one offer at a time, and a pad is stood on.
  std::vector<Ref<Animator>> padPanels;
  std::vector<Ref<BoostOffer>> others;
};

/// A boost that pops up when the player comes by, and shows the time left while it runs.
class BoostSpot : public BoostOffer {
 public:
  /// What pops up.
  Ref<Object> piggy;
  /// The offer's panel.
  Ref<Animator> anim;
  Ref<Object> twoTimesMoneyUI;
  Ref<Image> twoTimesMoneyImageFill;

  void Activate() override;

 protected:
  using BoostOffer::BoostOffer;

  static constexpr int kMapsBeforeOffer = 4;

 private:
  /// Whether this visit makes the offer, once enough maps are done.
  virtual bool Offered(int attempts) = 0;
  virtual void OnExpired() {}

  void OnStart() override;
  void OnFrame() override;
  void CountDown();

  /// Empty unless the boost runs.
  std::optional<BoostTimer> twoTimesEarningsTime;
  bool canShow = false;
  bool triggeredParticles = false;
};

/// The piggy bank: all earnings are doubled. The more attempts a map has taken, the likelier it is there.
class TwoTimesMoney : public BoostSpot {
 public:
  TwoTimesMoney();

 private:
  bool Offered(int attempts) override;
};

/// The better gun, offered once a map has taken an attempt.
class BetterWeapon : public BoostSpot {
 public:
  /// The player's standard and better gun.
  Ref<Object> ak;
  Ref<Object> m249;

  BetterWeapon();

  void Activate() override;

 private:
  bool Offered(int attempts) override { return attempts >= 1; }
  void OnExpired() override;
};

/// Paces the hideout until it is hired, and then leaves its place to a special helper in the crew.
class SpecialHelper : public BoostOffer {
 public:
  Ref<NavAgent> agent;
  Ref<Object> modelHolder;
  Ref<Animator> anim;
  /// Its children are the points that it walks forth and back.
  Ref<Object> movePositionsHolder;
  /// The offer's panel.
  Ref<Animator> adAnim;

  SpecialHelper();

  void Activate() override;

 private:
  void OnStart() override;
  void OnFrame() override;
  void SetRotation();
  void SetAnimation();
  void Patrol();

  Ref<CompanionsManager> cManager;
  SmoothTurn turn;
  int moveIndex = 0;
  /// 1 or -1: the way along the points.
  int movePosition = 1;
  bool playerClose = false;
};

}  // namespace lf
