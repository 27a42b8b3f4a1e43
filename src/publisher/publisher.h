#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "publisher/debug_page.h"

namespace lf {

// The enumerations in these records are the game's own, and are sent as their numbers.
struct GameStartedRecord {
  std::string level;
  int ordinal = 0;
  int loop = 0;
  std::string levelDefinitionId;
  int progressionType = 0;
  int gameMode = 0;
};

struct GameFinishedRecord {
  std::string level;
  bool success = false;
  std::string levelDefinitionId;
  int score = 0;
  int gameEndReason = 0;
  int objectivesLeft = 0;
};

/// The publisher's services: analytics, ads, remote configuration, privacy and the debug screen. Unless
/// said otherwise, a callback arrives at the start of a later frame, exactly once.
class Publisher {
 public:
  virtual ~Publisher() = default;

  /// Calls back once the services are up: at once, if they already are.
  virtual void WhenInitialised(Callback<> initialised) = 0;

  virtual void GameStarted(const GameStartedRecord& record) = 0;
  virtual void GameFinished(const GameFinishedRecord& record) = 0;
  virtual void CustomEvent(std::string_view name, const std::map<std::string, int>& properties) = 0;
  virtual void GameInteractable() = 0;

  virtual void ShowInterstitial(std::string_view placement, Callback<> closed) = 0;
  virtual bool RewardedVideoAvailable() const = 0;
  /// `closed` is told whether the video was watched to its end.
  virtual void ShowRewardedVideo(std::string_view placement, Callback<bool> closed) = 0;

  /// A switch of a remotely configured item, or `fallback` if it is not configured.
  virtual bool RemoteFlag(std::string_view item, std::string_view field, bool fallback) const = 0;

  virtual void OpenPrivacyScreen() = 0;
  virtual void AddDebugPage(std::unique_ptr<DebugPage> page) = 0;
  virtual void OpenDebugScreen() = 0;
};

}  // namespace lf
