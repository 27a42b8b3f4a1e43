#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"

// The house style: builders that every screen is written with.
//
//     Object& screen = AddScreen(world, "Shop", order::kPanels);
//     Object& panel = AddPanel(screen, "Offer", At(anchor::kBottom, 0, 320, 960, 480));
//     AddHeading(panel, "Title", At(anchor::kTop, 0, -90, 800, 110), "BETTER WEAPON");
//     AddButton(panel, "Buy", At(anchor::kBottom, 0, 120, 520, 150), theme::kGo, "BUY", "cart");
//     offer.show = AddShow(panel, Entrance::FromBottom);
//
// Keep text at 30 units or more, and buttons at 130 or more.
namespace lf {

namespace theme {
inline constexpr Color kInk = Rgb(0x1B1F3B);
inline constexpr Color kPanel = Rgb(0x2E3470);
/// A sunken area of a panel, and a raised one.
inline constexpr Color kWell = Rgb(0x222756);
inline constexpr Color kCard = Rgb(0x454E9E);
inline constexpr Color kVeil = Rgb(0x0C1040, 0.8f);
inline constexpr Color kPaper = Rgb(0xFFF6E5);
inline constexpr Color kMuted = Rgb(0xB9C0F0);
inline constexpr Color kGold = Rgb(0xFFC233);
inline constexpr Color kGo = Rgb(0x3DDC68);
inline constexpr Color kAlarm = Rgb(0xF64A5F);
inline constexpr Color kVideo = Rgb(0x3AA6FF);
/// For a button that is not the main choice, and for one that cannot be used.
inline constexpr Color kQuiet = Rgb(0x6C75D1);
inline constexpr Color kDisabled = Rgb(0x7D819C);
}  // namespace theme

/// Sorting orders of the screen canvases.
namespace order {
inline constexpr int kJoystick = -10;
inline constexpr int kHud = 10;
inline constexpr int kPanels = 20;
inline constexpr int kFade = 30;
/// Over the fade, since results are shown on it.
inline constexpr int kDialogs = 40;
inline constexpr int kSystem = 100;
}  // namespace order

/// Crowd ranks of the world's labels: what matters more keeps its place, and the rest give way.
namespace crowd {
inline constexpr int kHealthBar = 1;
/// Over the others, so that the player's own stays where it is looked for.
inline constexpr int kPlayersHealthBar = 2;
inline constexpr int kCrewBadge = 3;
inline constexpr int kPriceTag = 4;
/// The room that the player's figure takes, kept clear of what ranks lower.
inline constexpr int kPlayer = 5;
inline constexpr int kLock = 6;
inline constexpr int kSign = 7;
/// A bubble with a button in it.
inline constexpr int kOffer = 8;
}  // namespace crowd

/// Where a widget goes: its centre from an anchor of its parent (y up), and its size.
struct Spot {
  Vec2 anchorMin;
  Vec2 anchorMax;
  Vec2 position;
  Vec2 size;
};

constexpr Spot At(Vec2 from, float x, float y, float width, float height) {
  return {from, from, {x, y}, {width, height}};
}
constexpr Spot At(float x, float y, float width, float height) {
  return At(anchor::kCenter, x, y, width, height);
}
/// For a member of a row.
constexpr Spot Sized(float width, float height) { return At(0, 0, width, height); }
/// The whole parent less a margin on each side, moved up by `rise`.
constexpr Spot Filling(float marginX = 0, float marginY = 0, float rise = 0) {
  return {anchor::kBottomLeft, anchor::kTopRight, {0, rise}, {-2 * marginX, -2 * marginY}};
}

/// A root object with a screen canvas that takes touches.
Object& AddScreen(World& world, std::string name, int sortingOrder);
/// A canvas that floats at `offset` from `parent`. Its own rectangle is a point.
Object& AddWorldCanvas(Object& parent, std::string name, Vec3 offset);

/// An empty rectangle to hold others.
Object& AddWidget(Object& parent, std::string name, const Spot& spot = Filling());
Object& AddRow(Object& parent, std::string name, const Spot& spot, float spacing);
Object& AddColumn(Object& parent, std::string name, const Spot& spot, float spacing);

Image& AddImage(Object& parent, std::string name, const Spot& spot, Sprite sprite, Color color = kWhite);
/// An outlined glyph of the icon font.
Image& AddIcon(Object& parent, std::string icon, const Spot& spot, Color color = kWhite);
/// An icon on an outlined disc.
Image& AddBadge(Object& parent, std::string icon, const Spot& spot, Color color);
/// A picture with round corners and a light frame. Give it `Sprite::Picture(texture, kPictureRadius)`.
Image& AddPicture(Object& parent, std::string name, const Spot& spot);
inline constexpr float kPictureRadius = 28;

/// Rounded, with a shadow. Touches pass through it, so that the player can steer from anywhere.
Object& AddPanel(Object& parent, std::string name, const Spot& spot, Color color = theme::kPanel);
/// A flat rounded area inside a panel.
Object& AddWell(Object& parent, std::string name, const Spot& spot, Color color = theme::kWell);
/// Covers the whole window, and stops every touch.
Object& AddBackdrop(Object& parent, std::string name, Color color = theme::kVeil);

Label& AddLabel(Object& parent, std::string name, const Spot& spot, std::string text, float size = 48,
                Color color = kWhite);
Label& AddHeading(Object& parent, std::string name, const Spot& spot, std::string text,
                  Color color = theme::kGold);
/// Wrapped body text.
Label& AddParagraph(Object& parent, std::string name, const Spot& spot, std::string text, float size = 44);
/// A dark pill with an icon on its left end and a number. The label is `name`; its parent is the pill.
Label& AddChip(Object& parent, std::string name, const Spot& spot, std::string icon, Color iconColor,
               std::string text = {});
/// A coloured ribbon with a line or two of text. The label is `name`; its parent is the ribbon.
Label& AddBanner(Object& parent, std::string name, const Spot& spot, std::string text, Color color);

/// Gives an image a button's shape, lip and shine.
Image& DressAsButton(Image& image);
/// Its object's `Image` is its colour, and its child 0 its `Label`. Text or icon may be empty.
Button& AddButton(Object& parent, std::string name, const Spot& spot, Color color, std::string text,
                  std::string icon = {});
/// An easing bar from 0 to 1, full at first.
Slider& AddBar(Object& parent, std::string name, const Spot& spot, Color color);
TextField& AddTextField(Object& parent, std::string name, const Spot& spot, std::string placeholder);

struct Dialog {
  /// The backdrop: activate it to open the dialog.
  Object& root;
  Object& panel;
  Label& title;
};

/// An inactive backdrop with a centred panel that pops in. The title's ribbon takes its top 70 units.
Dialog AddDialog(Object& parent, std::string name, Vec2 size, std::string title, Color color = theme::kGold);
/// The same, but active, and shown by the bool "Show" of its root's animator.
Dialog AddShownDialog(Object& parent, std::string name, Vec2 size, std::string title,
                      Color color = theme::kGold);
/// The round red button on a dialog's top right corner.
Button& AddCloseButton(Object& panel, std::string name);

// These add to the object's animator, and make one if it has none. All of them run in real time.

enum class Entrance { Pop, Fade, FromTop, FromBottom };

/// Hides a widget until the bool "Show" is set. It takes no touch from the moment it starts to go.
Animator& AddShow(Object& widget, Entrance entrance = Entrance::Pop);
/// Plays the entrance each time the widget is activated.
Animator& AddEntrance(Object& widget, Entrance entrance = Entrance::Pop);
// Put a loop on an object of its own, not on one that has an entrance.
Animator& AddPulse(Object& widget, float amount = 0.05f, float seconds = 1);
Animator& AddBob(Object& widget, Vec2 reach, float seconds = 1);
/// Clockwise.
Animator& AddSpin(Object& widget, float secondsPerTurn = 1);

}  // namespace lf
