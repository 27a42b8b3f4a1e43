#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"

namespace lf {

class DataNode;

enum class ZemStoreItemCategory { CharacterSkin, GroundTexture, NoteBookSkin };

/// Something to collect in the item store.
struct ZemStoreItem {
  /// Unique: it names the item in the saved state.
  int id = 0;
  Sprite icon;
  ZemStoreItemCategory _category = ZemStoreItemCategory::CharacterSkin;
  bool isUnlocked = false;
  float unlockedPercentage = 0;
  int unlockedCurrStep = 0;
  int unlockedGoalStep = 0;
};

/// The store's items, and the saving of which are unlocked. Adding one reads the shipped default state.
class ZemStoreItemLibrary : public Component {
 public:
  /// Replaced by copies at creation, so that unlocking never changes the designer's items.
  std::vector<std::shared_ptr<ZemStoreItem>> listOfItemSO;

  ZemStoreItemLibrary();

  void UnlockItem(ZemStoreItem& item);
  std::string ToJSON() const;
  /// For authoring: makes this text the shipped default state.
  static void SaveJSONToResourceFolder(const std::string& jsonString);

 private:
  /// Items that have only their id and their progress.
  using State = std::vector<ZemStoreItem>;

  static State ReadState(const DataNode& document);

  void OnCreate() override;
  void LoadJSON();
  void LoadJSONFromResourceFolder();
  void LoadJSONFromPrefs(const std::string& saved);
  void Apply(const State& state);

  State defaultState;
};

}  // namespace lf
