/*
 * Writes analytics and ad calls to disk as JSON lines and answers callbacks from a queue.
 * DeliverCallbacks empties that queue, so it has to keep being called: until the first call
 * nothing counts as initialised, and without later ones no ad reports back. A video's result
 * passes from the screens through the same queue. The folder and the screens are held by reference
 * and must outlive the publisher.
 */
#include "publisher/local_publisher.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/data_node.h"
#include "platform/log.h"
#include "platform/user_folder.h"
#include "publisher/publisher_screens.h"

namespace lf {
namespace {

constexpr std::string_view kAnalyticsFile = "analytics.jsonl";
constexpr std::string_view kRemoteFile = "remote.json";
constexpr size_t kMostAnalyticsBytes = size_t{512} * 1024;

}  // namespace

LocalPublisher::LocalPublisher(UserFolder& files, PublisherScreens& screens)
    : files(files), screens(screens) {}

LocalPublisher::~LocalPublisher() = default;

void LocalPublisher::DeliverCallbacks() {
  up = true;
  // The queue is swapped out first, so a callback may add to `due` without upsetting this loop;
  // what it adds waits for the next call.
  for (const auto& callback : std::exchange(due, {})) callback();
}

void LocalPublisher::WhenInitialised(Callback<> initialised) {
  if (up) {
    initialised();
  } else {
    due.emplace_back(std::move(initialised));
  }
}

void LocalPublisher::GameStarted(const GameStartedRecord& record) {
  Record({{"call", "gameStarted"},
          {"level", record.level},
          {"ordinal", record.ordinal},
          {"loop", record.loop},
          {"levelDefinitionId", record.levelDefinitionId},
          {"progressionType", record.progressionType},
          {"gameMode", record.gameMode}});
}

void LocalPublisher::GameFinished(const GameFinishedRecord& record) {
  Record({{"call", "gameFinished"},
          {"level", record.level},
          {"success", record.success},
          {"levelDefinitionId", record.levelDefinitionId},
          {"score", record.score},
          {"gameEndReason", record.gameEndReason},
          {"objectivesLeft", record.objectivesLeft}});
}

void LocalPublisher::CustomEvent(std::string_view name, const std::map<std::string, int>& properties) {
  Record({{"call", "customEvent"}, {"name", name}, {"properties", properties}});
}

void LocalPublisher::GameInteractable() { Record({{"call", "interactable"}}); }

void LocalPublisher::ShowInterstitial(std::string_view placement, Callback<> closed) {
  Record({{"call", "interstitial"}, {"placement", placement}});
  due.emplace_back(std::move(closed));
}

void LocalPublisher::ShowRewardedVideo(std::string_view placement, Callback<bool> closed) {
  Record({{"call", "rewardedVideo"}, {"placement", placement}});
  // A refused video still answers, through the queue like a shown one. One card stands at a time,
  // so a second request meanwhile gets false.
  if (!videosAvailable || showingVideo) {
    due.emplace_back([closed] { closed(false); });
    return;
  }
  showingVideo = true;
  screens.ShowVideo([this, closed](bool completed) {
    showingVideo = false;
    due.emplace_back([closed, completed] { closed(completed); });
  });
}

// Nothing is kept between calls: the file is read and parsed each time. A missing file, item or
// field gives `fallback` silently, a DataError gives it with a warning.
bool LocalPublisher::RemoteFlag(std::string_view item, std::string_view field, bool fallback) const {
  const auto text = files.Read(kRemoteFile);
  if (!text) return fallback;
  try {
    const auto fields = DataNode::Parse(*text, kRemoteFile).Optional(item);
    const auto flag = fields ? fields->Optional(field) : std::nullopt;
    return flag ? flag->Bool() : fallback;
  } catch (const DataError& error) {
    LogWarning("{}", error.what());
    return fallback;
  }
}

void LocalPublisher::OpenPrivacyScreen() { screens.ShowPrivacy(); }

void LocalPublisher::AddDebugPage(std::unique_ptr<DebugPage> page) { debugPages.push_back(std::move(page)); }

void LocalPublisher::OpenDebugScreen() {
  std::vector<DebugPage*> pages;
  pages.reserve(debugPages.size());
  for (const auto& page : debugPages) pages.push_back(page.get());
  // Stable, so equal indexes keep the order of adding: A, B, C with 2, 1, 2 come out as B, A, C.
  std::ranges::stable_sort(pages, {}, &DebugPage::GetOrderIndex);
  screens.ShowDebug(pages);
}

void LocalPublisher::Record(const nlohmann::ordered_json& record) {
  // Without an indent, dump() escapes line breaks and yields a single line, which keeps the file
  // at one record per line.
  files.AppendLine(kAnalyticsFile, record.dump(), kMostAnalyticsBytes);
  if (onRecord) onRecord(record);
}

}  // namespace lf
