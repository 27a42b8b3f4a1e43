/*
 * Builds the parts of a screen as child objects with their components already set, so that a
 * caller gives a parent, a name and a `Spot` and gets back the part it will go on to change.
 * `AddWidget` turns a spot into a placed rectangle, `AddImage` and `AddLabel` put something
 * visible on one, and the larger builders stack these and call `Dress` for outline, lip, shadow
 * and sheen. The order of children matters, since `AddDialog` finds the veil as child 0 of its
 * root. Motion comes last, through `AddShow` and `AddEntrance`.
 */
#include "engine/ui/kit.h"

#include <algorithm>

namespace lf {
namespace {

constexpr float kOutline = 6;
constexpr float kHeadingSize = 84;

// Overwrites all four dressing fields, so a caller that wants another outline must set it
// afterwards. It returns the same image, which lets it wrap an `AddImage` call.
Image& Dress(Image& image, float lip, float shadow, float sheen) {
  image.outline = kOutline;
  image.lip = lip;
  image.shadow = shadow;
  image.sheen = sheen;
  return image;
}

/// A stretched spot has no height of its own to go by.
float HeightOf(const Spot& spot) { return spot.size.y > 0 ? spot.size.y : 140; }

/// A dark pill. A large one gets a light rim, since it is often seen against the night street.
Object& AddTrough(Object& parent, std::string name, const Spot& spot) {
  Image& trough = AddImage(parent, std::move(name), spot, Sprite::Circle(), theme::kInk);
  trough.outline = HeightOf(spot) > 40 ? 4 : 0;
  trough.outlineColor = theme::kQuiet;
  return trough.object();
}

Dialog AddStillDialog(Object& parent, const std::string& name, Vec2 size, std::string title, Color color) {
  Object& root = AddBackdrop(parent, name);
  Object& panel = AddPanel(root, "Panel", Sized(size.x, size.y));
  // Centred on the panel's top edge, so half of its 140 units stand above the panel. A panel 900
  // wide gets a ribbon of 620; from 960 up it stays at 680.
  const Spot ribbon = At(anchor::kTop, 0, 0, std::min(size.x - 280, 680.0f), 140);
  return {root, panel, AddBanner(panel, name + " Title", ribbon, std::move(title), color)};
}

}  // namespace

Object& AddScreen(World& world, std::string name, int sortingOrder) {
  Object& screen = world.Create(std::move(name));
  screen.Add<Canvas>().sortingOrder = sortingOrder;
  screen.Add<Raycaster>();
  return screen;
}

// It has no `Widget`, which is why layout gives it a size of zero. Children are therefore placed
// by `position` and `size`, as there is no width for their anchors to share.
Object& AddWorldCanvas(Object& parent, std::string name, Vec3 offset) {
  Object& canvas = parent.AddChild(std::move(name), offset);
  canvas.Add<Canvas>().space = Canvas::Space::World;
  return canvas;
}

// Sets anchors, position and size but leaves the pivot at the widget's default.
Object& AddWidget(Object& parent, std::string name, const Spot& spot) {
  Widget& widget = parent.AddChild(std::move(name)).Add<Widget>();
  widget.anchorMin = spot.anchorMin;
  widget.anchorMax = spot.anchorMax;
  widget.position = spot.position;
  widget.size = spot.size;
  return widget.object();
}

Object& AddRow(Object& parent, std::string name, const Spot& spot, float spacing) {
  Object& row = AddWidget(parent, std::move(name), spot);
  row.Add<Row>().spacing = spacing;
  return row;
}

// A column is a row laid along the other axis, so code that looks for a `Row` finds both.
Object& AddColumn(Object& parent, std::string name, const Spot& spot, float spacing) {
  Object& column = AddRow(parent, std::move(name), spot, spacing);
  column.Get<Row>().vertical = true;
  return column;
}

Image& AddImage(Object& parent, std::string name, const Spot& spot, Sprite sprite, Color color) {
  Image& image = AddWidget(parent, std::move(name), spot).Add<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

Image& AddIcon(Object& parent, std::string icon, const Spot& spot, Color color) {
  Image& image = AddImage(parent, "Icon", spot, Sprite::Icon(std::move(icon)), color);
  image.outline = kOutline;
  return image;
}

Image& AddBadge(Object& parent, std::string icon, const Spot& spot, Color color) {
  Image& disc = Dress(AddImage(parent, "Badge", spot, Sprite::Circle(), color), 0, 0, 0.25f);
  // The glyph keeps 68% of the disc's height: a badge 100 high has margins of 16 and leaves 68.
  const float margin = 0.16f * HeightOf(spot);
  AddIcon(disc.object(), std::move(icon), Filling(margin, margin));
  return disc;
}

// Starts as a blank rounded rectangle. The radius belongs to the sprite, so a picture assigned
// later must bring its own radius or the corners turn square.
Image& AddPicture(Object& parent, std::string name, const Spot& spot) {
  Image& picture = AddImage(parent, std::move(name), spot, Sprite::Rounded(kPictureRadius));
  picture.outline = 8;
  picture.outlineColor = theme::kPaper;
  return picture;
}

Object& AddPanel(Object& parent, std::string name, const Spot& spot, Color color) {
  return Dress(AddImage(parent, std::move(name), spot, Sprite::Rounded(52), color), 14, 16, 0.07f).object();
}

Object& AddWell(Object& parent, std::string name, const Spot& spot, Color color) {
  return AddImage(parent, std::move(name), spot, Sprite::Rounded(36), color).object();
}

Object& AddBackdrop(Object& parent, std::string name, Color color) {
  // The root is a plain rectangle and the veil a child of it. What is added to the root later
  // comes after the veil, so it lies over it and is still laid out in the root's rectangle, not in
  // the whole window.
  Object& root = AddWidget(parent, std::move(name));
  Image& veil = AddImage(root, "Backdrop", Filling(), {}, color);
  veil.takesTouch = true;
  // Makes layout size the veil by the screen instead of by its parent, so it also covers what lies
  // outside the safe area.
  veil.object().Get<Widget>().bleed = true;
  return root;
}

Label& AddLabel(Object& parent, std::string name, const Spot& spot, std::string text, float size,
                Color color) {
  Label& label = AddWidget(parent, std::move(name), spot).Add<Label>();
  label.text = std::move(text);
  label.style.size = size;
  label.color = color;
  return label;
}

Label& AddHeading(Object& parent, std::string name, const Spot& spot, std::string text, Color color) {
  return AddLabel(parent, std::move(name), spot, std::move(text), kHeadingSize, color);
}

// The outline is cleared because long, small text is set plain; the wrapping uses the width of
// `spot`.
Label& AddParagraph(Object& parent, std::string name, const Spot& spot, std::string text, float size) {
  Label& label = AddLabel(parent, std::move(name), spot, std::move(text), size, theme::kPaper);
  label.style.wrap = true;
  label.outlineColor = kClear;
  return label;
}

Label& AddChip(Object& parent, std::string name, const Spot& spot, std::string icon, Color iconColor,
               std::string text) {
  const float height = HeightOf(spot);
  Object& pill = AddTrough(parent, name + " Chip", spot);
  // The disc is a little taller than the pill and juts out at its end. For a pill 100 high it is
  // 112 wide with its centre at 45, so it runs from -11 to 101.
  AddBadge(pill, std::move(icon), At(anchor::kLeft, height * 0.45f, 0, height * 1.12f, height * 1.12f),
           iconColor);
  // The margins narrow the text and the shift moves it clear of the disc. For a pill 100 high the
  // text begins at 70 + 42 = 112 and ends 70 - 42 = 28 short of the right end.
  Spot beside = Filling(height * 0.7f);
  beside.position.x = height * 0.42f;
  return AddLabel(pill, std::move(name), beside, std::move(text), height * 0.62f);
}

Label& AddBanner(Object& parent, std::string name, const Spot& spot, std::string text, Color color) {
  Image& ribbon = Dress(AddImage(parent, name + " Banner", spot, Sprite::Rounded(36), color), 12, 10, 0.22f);
  // The rise of 6 is half the lip of 12, which centres the text on the face above the lip. A
  // ribbon 140 high gets text of 78.4; from 150 up the heading size is the limit.
  Label& label = AddLabel(ribbon.object(), std::move(name), Filling(36, 14, 6), std::move(text),
                          std::min(kHeadingSize, HeightOf(spot) * 0.56f));
  label.style.wrap = true;
  return label;
}

// Replaces the whole sprite, so an icon or picture set before is lost, while the colour stays. The
// lip is also what a held button sinks by, in `ShowButtonState`.
Image& DressAsButton(Image& image) {
  image.sprite = Sprite::Rounded(40);
  return Dress(image, 16, 8, 0.28f);
}

Button& AddButton(Object& parent, std::string name, const Spot& spot, Color color, std::string text,
                  std::string icon) {
  const float height = HeightOf(spot);
  Object& button = DressAsButton(AddImage(parent, name, spot, {}, color)).object();
  // An icon alone may be larger than text: in a button 150 high it gets 84, while text gets 66.
  // Text stops growing at 80.
  const float size = text.empty() ? height * 0.56f : std::min(height * 0.44f, 80.0f);
  Label& label =
      AddLabel(button, name + " Text", Filling(text.empty() ? 0 : 26, 12, 8), std::move(text), size);
  label.style.icon = std::move(icon);
  return button.Add<Button>();
}

Slider& AddBar(Object& parent, std::string name, const Spot& spot, Color color) {
  Object& track = AddTrough(parent, std::move(name), spot);
  // The gap between trough and fill: 6 for a bar 30 high, and 8 for one of 40 or more.
  const float rim = std::min(HeightOf(spot) * 0.2f, 8.0f);
  Slider& bar = track.Add<Slider>();
  bar.fill = AddImage(track, "Fill", Filling(rim, rim), Sprite::Circle(), color);
  bar.fill->sheen = 0.35f;
  // A slider does not ease on its first frame after it is enabled, so the bar appears full instead
  // of growing from empty.
  bar.value = 1;
  bar.easeSeconds = 0.2f;
  return bar;
}

TextField& AddTextField(Object& parent, std::string name, const Spot& spot, std::string placeholder) {
  // No lip, shadow or sheen, but `Dress` still gives the box its outline.
  Object& box = Dress(AddImage(parent, name, spot, Sprite::Rounded(28), theme::kPaper), 0, 0, 0).object();
  TextField& field = box.Add<TextField>();
  field.placeholder =
      AddLabel(box, name + " Placeholder", Filling(24), std::move(placeholder), 44, theme::kDisabled);
  field.label = AddLabel(box, name + " Text", Filling(24), {}, 52, theme::kInk);
  // Both texts are dark on light paper, where the default dark outline would only thicken them.
  field.placeholder->outlineColor = field.label->outlineColor = kClear;
  return field;
}

Dialog AddDialog(Object& parent, std::string name, Vec2 size, std::string title, Color color) {
  const Dialog dialog = AddStillDialog(parent, name, size, std::move(title), color);
  dialog.root.SetActive(false);
  // The veil and the panel have entrances of their own, so the veil fades while only the panel
  // pops. The root carries no motion; activating it sets off both.
  AddEntrance(dialog.root.Child(0), Entrance::Fade);
  AddEntrance(dialog.panel);
  return dialog;
}

Dialog AddShownDialog(Object& parent, std::string name, Vec2 size, std::string title, Color color) {
  const Dialog dialog = AddStillDialog(parent, name, size, std::move(title), color);
  // The backdrop keeps covering the window whatever its parent's scale, so only the panel pops.
  AddShow(dialog.root);
  return dialog;
}

Button& AddCloseButton(Object& panel, std::string name) {
  // Its centre is 40 in from the right edge and 20 below the top, so it overhangs the corner by 25
  // sideways and 48 upward.
  Button& close = AddButton(panel, std::move(name), At(anchor::kTopRight, -40, -20, 130, 136), theme::kAlarm,
                            {}, "close");
  // Must come after `AddButton`, which has just given the image a rounded rectangle. Lip, shadow
  // and sheen stay as they were.
  close.object().Get<Image>().sprite = Sprite::Circle();
  return close;
}

}  // namespace lf
