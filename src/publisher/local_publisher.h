#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "publisher/publisher.h"

namespace lf {

class PublisherScreens;
class UserFolder;

/// A publisher that sends nothing anywhere. It appends its records to `analytics.jsonl`, reads its remote
/// items from `remote.json`, closes interstitials at once, and shows a card for a rewarded video.
class LocalPublisher : public Publisher {
 public:
  bool videosAvailable = true;
  /// Hears every record as it is written: an object with the "call" and its fields.
  std::function<void(const nlohmann::ordered_json&)> onRecord;

  LocalPublisher(UserFolder& files, PublisherScreens& screens);
  ~LocalPublisher() override;

  /// Once a frame. The first call finishes initialising.
  void DeliverCallbacks();

  void WhenInitialised(Callback<> initialised) override;
  void GameStarted(const GameStartedRecord& record) override;
  void GameFinished(const GameFinishedRecord& record) override;
  void CustomEvent(std::string_view name, const std::map<std::string, int>& properties) override;
  void GameInteractable() override;
  void ShowInterstitial(std::string_view placement, Callback<> closed) override;
  bool RewardedVideoAvailable() const override { return videosAvailable; }
  void ShowRewardedVideo(std::string_view placement, Callback<bool> closed) override;
  bool RemoteFlag(std::string_view item, std::string_view field, bool fallback) const override;
  void OpenPrivacyScreen() override;
  void AddDebugPage(std::unique_ptr<DebugPage> page) override;
  void OpenDebugScreen() override;

 private:
  void Record(const nlohmann::ordered_json& record);

  UserFolder& files;
  PublisherScreens& screens;
  std::vector<std::unique_ptr<DebugPage>> debugPages;
  std::vector<std::function<void()>> due;
  bool up = false;
  bool showingVideo = false;
};

}  // namespace lf
