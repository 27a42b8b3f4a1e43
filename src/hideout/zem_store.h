#pragma once

#include <memory>
#include <vector>

#include "hideout/zem_store_library.h"

namespace lf {

/// The items of one category.
struct ZemStoreItemPack {
  std::vector<std::shared_ptr<ZemStoreItem>> _items;
};

/// One tile of the store.
class ZemStoreItemListing : public Component {
 public:
  Ref<Image> borderImage;
  Ref<Object> iconQuestionMark;
  Ref<Object> iconItem;
  Color borderUnselected;
  Color borderSelected;

  void Hide();
  void Show(bool isSelected, bool isUnlocked, const Sprite& sprite);
  void OnSelect();
  void OnDeselect();
  void ToggleBorder(bool isActive);
};

/// The store's panel: shows one pack at a time, and unlocks a random item of it for nothing.
class ZemStoreController : public Component {
 public:
  Ref<ZemStoreItemLibrary> _itemLibrary;
  Ref<Object> ZemStoreParentT;
  /// At least as many as the largest pack has items.
  std::vector<Ref<ZemStoreItemListing>> _itemListings;
  std::vector<ZemStoreItemPack> _itemPacks;
  /// An index of `_itemPacks`: a category without items has no pack.
  int currentCategory = 0;
  int currentSelectedItem = 0;
  /// Child 1 is its face, children 2 and 3 show while there is something to buy, and child 4 otherwise.
  Ref<Object> buyItemWithCurrencyButton;

  void Open();
  void Close() { DisableZemStoreGameObjects(); }
  void OnClickCategoryButton(int index);
  void OnClickZemStoreItem(int index);
  void OnClickBuyZemStoreItem();

 private:
  void OnStart() override;

  void GenerateItemPacks();
  void EnableZemStoreGameObjects();
  void DisableZemStoreGameObjects();
  void UpdateZemStoreItemButtons(int categoryEnumIndex);
  void UpdateBuyButtons();
  std::vector<int> LockedIndexes() const;
  Sequence BuyRandomItemC(std::vector<int> eligibleIndexes);
  void Unlock(int pack, int index);
};

/// What the store's buttons are bound to.
class ZemStoreButtonCalls : public Component {
 public:
  Ref<ZemStoreController> _zemStoreController;

  void OnClickClose() { _zemStoreController->Close(); }
  void OnClickCategoryButton(int index) { _zemStoreController->OnClickCategoryButton(index); }
  void OnClickZemStoreItem(int index) { _zemStoreController->OnClickZemStoreItem(index); }
  void OnClickBuyZemStoreItem() { _zemStoreController->OnClickBuyZemStoreItem(); }
  /// No item is sold for a video.
  void OnClickBuyZemStoreItemWithAd() {}
};

struct ZemStoreSelectedItem {
  ZemStoreItem item;
  ZemStoreItemCategory category = ZemStoreItemCategory::CharacterSkin;
};

/// A place for the chosen item of each category. Choosing a tile is not recorded here.
class ZemStoreSelectionController : public Component {
 public:
  std::vector<ZemStoreSelectedItem> listOfSelections;
};

}  // namespace lf
