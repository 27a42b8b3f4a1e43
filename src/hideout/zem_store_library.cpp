/*
 * Restores and saves which of the store's items are unlocked. The constructor reads the shipped
 * default state; OnCreate then copies the items and applies the state saved in the preferences, or
 * the defaults if there is none or it cannot be read. ToJSON writes the same fields that ReadState
 * reads, so the two have to change together. UnlockItem changes an item and saves the whole list
 * at once.
 */
#include "hideout/zem_store_library.h"

#include <fstream>
#include <limits>

#include "frame/keys.h"
#include "platform/data_node.h"
#include "platform/log.h"

namespace lf {
namespace {

constexpr std::string_view kResource = "Resources/ZemStoreItemLibrary.json";

int AnyInt(const DataNode& node) {
  return node.Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

}  // namespace

ZemStoreItemLibrary::ZemStoreItemLibrary() : defaultState(ReadState(DataNode::Load(kResource))) {}

ZemStoreItemLibrary::State ZemStoreItemLibrary::ReadState(const DataNode& document) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  State state;
  for (const DataNode& entry : document["ItemsData"].Items()) {
    ZemStoreItem& item = state.emplace_back();
    item.id = AnyInt(entry["id"]);
    // Fields read through Optional may be absent and then keep the defaults of ZemStoreItem:
    // locked, with no progress.
    if (const auto value = entry.Optional("isUnlocked")) item.isUnlocked = value->Bool();
    if (const auto value = entry.Optional("unlockedPercentage")) {
      item.unlockedPercentage = value->Float(-kLargest, kLargest);
    }
    if (const auto value = entry.Optional("unlockedCurrStep")) item.unlockedCurrStep = AnyInt(*value);
    if (const auto value = entry.Optional("unlockedGoalStep")) item.unlockedGoalStep = AnyInt(*value);
  }
  return state;
}

void ZemStoreItemLibrary::OnCreate() {
  // Has to come before LoadJSON, which writes into whatever items the list points to.
  for (auto& item : listOfItemSO) item = std::make_shared<ZemStoreItem>(*item);
  LoadJSON();
}

void ZemStoreItemLibrary::LoadJSON() {
  const std::string saved = prefs().Get(keys::kZemStoreItems);
  if (saved.empty()) {
    LoadJSONFromResourceFolder();
  } else {
    LoadJSONFromPrefs(saved);
  }
}

void ZemStoreItemLibrary::LoadJSONFromResourceFolder() {
  LogInfo("LoadingFromResource");
  for (const ZemStoreItem& entry : defaultState) WriteLog(LogLevel::Detail, std::to_string(entry.id));
  Apply(defaultState);
}

void ZemStoreItemLibrary::LoadJSONFromPrefs(const std::string& saved) {
  LogInfo("LoadingFromPrefs");
  try {
    // ReadState finishes before Apply starts, so text that fails to read has changed no item when
    // the defaults are applied instead.
    Apply(ReadState(DataNode::Parse(saved, keys::kZemStoreItems.name)));
  } catch (const DataError& error) {
    LogWarning("{}", error.what());
    LoadJSONFromResourceFolder();
  }
}

// Matches by id, not by position. An entry with an unknown id is ignored, and an item without an
// entry keeps the values it already has.
void ZemStoreItemLibrary::Apply(const State& state) {
  for (const ZemStoreItem& entry : state) {
    for (const auto& item : listOfItemSO) {
      WriteLog(LogLevel::Detail, std::to_string(entry.id));
      if (item->id != entry.id) continue;
      item->isUnlocked = entry.isUnlocked;
      item->unlockedPercentage = entry.unlockedPercentage;
      item->unlockedCurrStep = entry.unlockedCurrStep;
      item->unlockedGoalStep = entry.unlockedGoalStep;
      break;
    }
  }
}

void ZemStoreItemLibrary::UnlockItem(ZemStoreItem& item) {
  item.isUnlocked = true;
  // The text is built from listOfItemSO, so the item has to be one that this list points to, or
  // its unlock is not saved.
  prefs().Set(keys::kZemStoreItems, ToJSON());
}

std::string ZemStoreItemLibrary::ToJSON() const {
  std::string entries;
  for (const auto& item : listOfItemSO) {
    // Doubled braces print as single ones. The first placeholder is the comma, left out before the
    // first entry.
    entries += fmt::format(
        R"({}{{"id":{},"isUnlocked":{},"unlockedPercentage":{},"unlockedCurrStep":{},"unlockedGoalStep":{}}})",
        entries.empty() ? "" : ",", item->id, item->isUnlocked, item->unlockedPercentage,
        item->unlockedCurrStep, item->unlockedGoalStep);
  }
  return R"({"ItemsData":[)" + entries + "]}";
}

void ZemStoreItemLibrary::SaveJSONToResourceFolder(const std::string& jsonString) {
  const auto path = GameDataFolder() / kResource;
  // Flushed within the test, so that a write that fails late still shows in the stream's state
  // here instead of passing unnoticed in the destructor.
  if (!(std::ofstream(path) << jsonString << std::flush)) LogError("{} cannot be written", path.string());
}

}  // namespace lf
