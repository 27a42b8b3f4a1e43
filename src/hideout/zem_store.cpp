/*
 * Drives the item store: sorts the library's items into packs by category, shows one pack on the
 * tiles, and unlocks a random locked item of it. Tile k stands for item k of the pack on show, and
 * the lists of locked items hold those same indexes. OnStart has to build the packs before Open or
 * a category button reads them. A purchase goes from the click through LockedIndexes to Unlock,
 * directly or after a roulette of lit borders, and the library saves it.
 */
#include "hideout/zem_store.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace lf {
namespace {

constexpr float kSelectedScale = 1.1f;
constexpr int kRouletteSteps = 8;
constexpr float kSlowingPerStep = 0.1f;
constexpr float kMostJitter = 1.5f;
constexpr float kShortestStep = 0.3f;
constexpr float kLongestStep = 1;

// The buy button's children: while anything is locked its face takes the touch and its icon and text
// offer a roulette; once all is collected only the last one shows, and says so.
constexpr int kBuyFace = 1;
constexpr int kBuyIcon = 2;
constexpr int kBuyText = 3;
constexpr int kAllCollected = 4;

}  // namespace

void ZemStoreItemListing::Hide() {
  object().SetActive(false);
  borderImage->SetEnabled(false);
  borderImage->color = borderUnselected;
}

void ZemStoreItemListing::Show(bool isSelected, bool isUnlocked, const Sprite& sprite) {
  object().SetActive(true);
  iconQuestionMark->SetActive(!isUnlocked);
  iconItem->SetActive(isUnlocked);
  // A locked tile leaves before its border is touched, so it relies on Hide having switched the
  // border off and reset its colour.
  if (!isUnlocked) return;
  iconItem->Get<Image>().sprite = sprite;
  borderImage->SetEnabled(true);
  borderImage->takesTouch = true;
  borderImage->color = isSelected ? borderSelected : borderUnselected;
}

void ZemStoreItemListing::OnSelect() {
  borderImage->color = borderSelected;
  borderImage->object().SetLocalScale(Vec3(kSelectedScale));
}

void ZemStoreItemListing::OnDeselect() {
  borderImage->color = borderUnselected;
  borderImage->object().SetLocalScale(Vec3(1));
}

void ZemStoreItemListing::ToggleBorder(bool isActive) { borderImage->SetEnabled(isActive); }

void ZemStoreController::OnStart() {
  GenerateItemPacks();
  DisableZemStoreGameObjects();
}

void ZemStoreController::GenerateItemPacks() {
  using enum ZemStoreItemCategory;
  // The packs share the library's items instead of copying them, so an unlock made through a pack
  // is also in the list that the library saves. Skipping empty categories moves later ones down:
  // with character skins but no ground textures, the notebook skins are pack 1.
  for (const ZemStoreItemCategory category : {CharacterSkin, GroundTexture, NoteBookSkin}) {
    ZemStoreItemPack pack;
    for (const auto& item : _itemLibrary->listOfItemSO) {
      if (item->_category == category) pack._items.push_back(item);
    }
    if (!pack._items.empty()) _itemPacks.push_back(std::move(pack));
  }
}

void ZemStoreController::EnableZemStoreGameObjects() { ZemStoreParentT->SetActive(true); }

void ZemStoreController::DisableZemStoreGameObjects() { ZemStoreParentT->SetActive(false); }

void ZemStoreController::Open() {
  EnableZemStoreGameObjects();
  OnClickCategoryButton(currentCategory);
}

void ZemStoreController::OnClickCategoryButton(int index) {
  currentCategory = index;
  UpdateZemStoreItemButtons(index);
  UpdateBuyButtons();
}

void ZemStoreController::UpdateZemStoreItemButtons(int categoryEnumIndex) {
  // Hiding every tile first also clears those beyond the end of a pack shorter than the last one
  // shown. The index passed in picks a pack and is not an enum value.
  for (const auto& tile : _itemListings) tile->Hide();
  const auto& items = _itemPacks.at(categoryEnumIndex)._items;
  for (int k = 0; k < std::ssize(items); ++k) {
    const bool selected = items[k]->isUnlocked && k == currentSelectedItem;
    _itemListings.at(k)->Show(selected, items[k]->isUnlocked, items[k]->icon);
    if (selected) _itemListings[k]->OnSelect();
  }
}

std::vector<int> ZemStoreController::LockedIndexes() const {
  const auto& items = _itemPacks.at(currentCategory)._items;
  std::vector<int> locked;
  for (int k = 0; k < std::ssize(items); ++k) {
    if (!items[k]->isUnlocked) locked.push_back(k);
  }
  return locked;
}

void ZemStoreController::UpdateBuyButtons() {
  const bool any = !LockedIndexes().empty();
  const Object& button = *buyItemWithCurrencyButton;
  button.Child(kBuyFace).Get<Image>().takesTouch = any;
  button.Child(kBuyIcon).SetActive(any);
  button.Child(kBuyText).SetActive(any);
  button.Child(kAllCollected).SetActive(!any);
}

void ZemStoreController::OnClickZemStoreItem(int index) {
  if (index == currentSelectedItem) return;
  _itemListings.at(currentSelectedItem)->OnDeselect();
  currentSelectedItem = index;
  _itemListings.at(index)->OnSelect();
}

void ZemStoreController::OnClickBuyZemStoreItem() {
  const std::vector<int> locked = LockedIndexes();
  // A single locked item skips the roulette, whose redraw loop waits for a different number and
  // would never end with one candidate. With nothing locked the click has no effect.
  if (locked.size() == 1) Unlock(currentCategory, locked[0]);
  if (locked.size() > 1) StartSequence(BuyRandomItemC(locked));
}

// The list is taken by value because the coroutine outlives the click handler, whose local vector
// it comes from.
Sequence ZemStoreController::BuyRandomItemC(std::vector<int> eligibleIndexes) {
  // The player may turn to another pack meanwhile, whose tiles are then left alone.
  const int pack = currentCategory;
  const int last = static_cast<int>(eligibleIndexes.size()) - 1;
  int rnd = random().Int(0, last);
  int prev = rnd;
  for (int i = 0; i < kRouletteSteps; ++i) {
    if (currentCategory == pack) {
      // Off before on: in the first step both indexes are equal, and the reverse order would leave
      // no tile lit.
      _itemListings[eligibleIndexes[prev]]->ToggleBorder(false);
      _itemListings[eligibleIndexes[rnd]]->ToggleBorder(true);
    }
    prev = rnd;
    while (rnd == prev) rnd = random().Int(0, last);
    // Step i waits 0.1 * i seconds times a jitter of 1 to 1.5, held between 0.3 and 1. Steps 0 to
    // 2 therefore last 0.3, step 5 between 0.5 and 0.75, and step 7 between 0.7 and 1.
    const float jitter = random().Range(1, kMostJitter);
    co_await Seconds(
        std::clamp(jitter * static_cast<float>(i) * kSlowingPerStep, kShortestStep, kLongestStep));
  }
  // By now rnd has been drawn once more, so prev is the candidate lit last, and the one to unlock.
  Unlock(pack, eligibleIndexes[prev]);
}

void ZemStoreController::Unlock(int pack, int index) {
  ZemStoreItem& item = *_itemPacks[pack]._items[index];
  _itemLibrary->UnlockItem(item);
  // The unlock is saved whichever pack is on show. Only the redraw depends on it, since this tile
  // may by now stand for an item of another pack.
  if (currentCategory == pack) _itemListings[index]->Show(false, true, item.icon);
  UpdateBuyButtons();
}

}  // namespace lf
