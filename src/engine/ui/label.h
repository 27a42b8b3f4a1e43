#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace lf {

struct TextBlock;
struct LaidText;

enum class Align { Left, Center, Right };

/// How a label sets its text, in canvas units.
struct TextStyle {
  float size = 48;
  Align align = Align::Center;
  /// Breaks lines at the rectangle's width. Either way, a text that does not fit is shrunk.
  bool wrap = false;
  /// Multiplies the numbers in `<size>` tags.
  float tagScale = 1;
  /// The name of an icon that stands before the text, whatever the text is.
  std::string icon;
  Color iconColor = kWhite;

  bool operator==(const TextStyle&) const = default;
};

/// Heavy, outlined text, centred on the height of its object's rectangle. It knows `<color=#RRGGBB>`,
/// `<color=name>`, `<size=N>` and `<icon=name>`, and bears unclosed and stray tags. It is laid out
/// only when it is drawn and has changed, so it may be given its text every frame.
class Label : public Component {
 public:
  std::string text;
  TextStyle style;
  Color color = kWhite;
  /// Clear for plain text on a light ground.
  Color outlineColor = Rgb(0x1B1F3B);

  /// The text's glyphs, set in a rectangle of this size about its centre.
  const TextBlock& Layout(Vec2 box) const;
  /// What `Layout` set last, if it was this text in a rectangle of this size.
  std::shared_ptr<const LaidText> KeptLayout(Vec2 box) const;
  /// Keeps a layout of its text made elsewhere, for `Layout` to find.
  void Keep(std::shared_ptr<const LaidText> laid) const { cache = std::move(laid); }

 private:
  mutable std::shared_ptr<const LaidText> cache;
};

}  // namespace lf
