#pragma once

#include "engine/math/math.h"

namespace lf {

class Session;

/// Spends one visit to the hideout: it shops, and then starts the heist.
class HideoutPilot {
 public:
  HideoutPilot(Session& session, bool shop, bool watchVideos)
      : session(session), shop(shop), videosLeft(watchVideos ? 1 : 0), boosts(watchVideos) {}

  /// At least one frame.
  void Step();

 private:
  /// Each returns false if it has nothing to do.
  bool CloseDialog();
  bool Shop();
  bool TakeBoost();
  void StartHeist();
  /// Walks onto a pad whose panel is not open. One that was closed by hand opens on stepping back in.
  void Enter(Vec3 pad);

  Session& session;
  bool shop;
  /// Free upgrades that it will still watch a video for.
  int videosLeft;
  /// A finger buys for a while and then goes to play, however rich it is.
  int purchasesLeft = 40;
  bool boosts;
  float secondsOnPad = 0;
};

}  // namespace lf
