/*
 * Builds the item store and connects its parts. AddItemStore puts the controller, the item library
 * and the click receiver on one screen object, then fills the dialog with tabs, a shelf of tiles
 * and the unlock button. A press goes from a widget to ZemStoreButtonCalls, which holds the
 * controller. The library has a full set of items for each category, but the shelf has tiles for
 * one set alone, so the same tiles serve every category in turn.
 */
#include <array>

#include "content/screens/hideout_screens.h"
#include "content/textures/store_icons.h"
#include "hideout/zem_store.h"

namespace lf {
namespace {

struct Category {
  ZemStoreItemCategory category;
  const char* button;
  const char* caption;
};

// The order matters. An entry's index is the pack number that its tab sends and that is compared
// with currentCategory, and it also decides which block of ids its items get.
constexpr std::array<Category, 3> kCategories{{{ZemStoreItemCategory::CharacterSkin, "StoreSkins", "SKINS"},
                                               {ZemStoreItemCategory::GroundTexture, "StoreFloors", "FLOORS"},
                                               {ZemStoreItemCategory::NoteBookSkin, "StoreBooks", "BOOKS"}}};

/// Lights its tab while that pack is shown.
class TabLook : public Component {
 public:
  Ref<ZemStoreController> store;
  int pack = 0;

 private:
  // The colour is worked out anew after each frame, so a tab follows currentCategory whatever
  // changed it.
  void OnAfterFrame() override {
    object().Get<Image>().color = store->currentCategory == pack ? theme::kGold : theme::kQuiet;
  }
};

ZemStoreItemLibrary& AddLibrary(Object& screen) {
  auto& library = screen.Add<ZemStoreItemLibrary>();
  for (const Category& entry : kCategories) {
    for (int i = 0; i < kStoreItemsPerCategory; ++i) {
      // The id is the list's size before the push, so ids run on across categories and equal list
      // positions: item i of category c gets c * kStoreItemsPerCategory + i.
      library.listOfItemSO.push_back(std::make_shared<ZemStoreItem>(
          ZemStoreItem{.id = static_cast<int>(library.listOfItemSO.size()),
                       .icon = Sprite::Picture(StoreIcon(entry.category, i), kPictureRadius),
                       ._category = entry.category}));
    }
  }
  return library;
}

ZemStoreItemListing& AddTile(Object& shelf, int index, ZemStoreButtonCalls& calls) {
  // Three columns and two rows: tile 0 is at (-285, 145) and tile 4 at (0, -145). The grid has six
  // places; an index of 6 would land on tile 3.
  const Spot spot = At(static_cast<float>(index % 3 - 1) * 285, index < 3 ? 145 : -145, 236, 236);
  // Object names count from 1, while the index sent on a click counts from 0.
  Object& tile = AddWidget(shelf, "StoreItem" + std::to_string(index + 1), spot);
  tile.Add<Button>().onClick.Listen(calls, [&calls, index] { calls.OnClickZemStoreItem(index); });

  auto& listing = tile.Add<ZemStoreItemListing>();
  listing.borderUnselected = theme::kPaper;
  listing.borderSelected = theme::kGold;
  listing.borderImage = AddImage(tile, "Border", Filling(-8, -8), Sprite::Rounded(kPictureRadius + 10));
  Image& unknown = AddImage(tile, "Unknown", Filling(4, 4), Sprite::Rounded(kPictureRadius), theme::kCard);
  AddLabel(unknown.object(), "Question Mark", Filling(), "?", 150, theme::kMuted);
  // This is the whole card and not just the label, so switching it takes the "?" along as its
  // child.
  listing.iconQuestionMark = unknown.object();
  listing.iconItem = AddImage(tile, "Item", Filling(4, 4), {}).object();
  return listing;
}

Object& AddUnlockButton(Object& panel, ZemStoreButtonCalls& calls) {
  Object& button = AddWidget(panel, "StoreUnlock", At(anchor::kBottom, 0, 140, 700, 160));
  button.Add<Button>().onClick.Listen(calls, &ZemStoreButtonCalls::OnClickBuyZemStoreItem);
  AddWell(button, "Socket", Filling(-18, -20, -4));
  DressAsButton(AddImage(button, "Face", Filling(), {}, theme::kGo));
  AddIcon(button, "dice-5", At(anchor::kLeft, 90, 8, 96, 96));
  AddLabel(button, "Unlock Text", At(50, 8, 520, 100), "UNLOCK RANDOM", 58);
  // The finished state is a second plate laid out like the face, with its own text, so it can
  // cover the button without changing the parts below.
  Object& done = DressAsButton(AddImage(button, "Done", Filling(), {}, theme::kDisabled)).object();
  AddLabel(done, "Done Text", Filling(30, 0, 8), "ALL COLLECTED", 58).style.icon = "check";
  return button;
}

}  // namespace

void AddItemStore(Object& hud) {
  Object& screen = AddScreen(hud.world(), "Store Screen", order::kDialogs);
  auto& store = screen.Add<ZemStoreController>();
  store._itemLibrary = AddLibrary(screen);
  auto& calls = screen.Add<ZemStoreButtonCalls>();
  // The click receiver needs the controller, and the tabs, tiles and unlock button made below all
  // need the click receiver.
  calls._zemStoreController = store;
  screen.Add<ZemStoreSelectionController>();
  AddButton(hud, "Store", At(anchor::kTopLeft, 262, -100, 136, 142), theme::kGold, {}, "shopping")
      .onClick.Listen(store, &ZemStoreController::Open);

  const Dialog dialog = AddDialog(screen, "Store", {980, 1200}, "COLLECTION");
  store.ZemStoreParentT = dialog.root;
  AddCloseButton(dialog.panel, "CloseStore").onClick.Listen(calls, &ZemStoreButtonCalls::OnClickClose);
  Object& tabs = AddRow(dialog.panel, "Tabs", At(anchor::kTop, 0, -185, 0, 0), 28);
  for (int pack = 0; pack < std::ssize(kCategories); ++pack) {
    Button& tab =
        AddButton(tabs, kCategories[pack].button, Sized(276, 132), theme::kQuiet, kCategories[pack].caption);
    tab.onClick.Listen(calls, [&calls, pack] { calls.OnClickCategoryButton(pack); });
    auto& look = tab.object().Add<TabLook>();
    look.store = store;
    look.pack = pack;
  }
  Object& shelf = AddWell(dialog.panel, "Shelf", At(0, -10, 900, 630));
  // Tiles are appended in index order, so _itemListings[i] is the tile that reports i when
  // clicked.
  for (int i = 0; i < kStoreItemsPerCategory; ++i) store._itemListings.emplace_back(AddTile(shelf, i, calls));
  store.buyItemWithCurrencyButton = AddUnlockButton(dialog.panel, calls);
}

}  // namespace lf
