#pragma once

#include <string>

#include "engine/ui/kit.h"

// The pieces that the game's own screens share, in the house style.
namespace lf {

/// A screen of its own that covers the scene in ink until its animator plays "FadeIn", which is its
/// first state. "FadeOut" covers it again in half a second. It never stops a touch.
Animator& AddSceneFade(World& world);

/// A screen of its own under all others, steered from anywhere in the window.
FloatingJoystick& AddJoystick(World& world);

/// The money chip. Its label takes `FormatNumber`'s text.
Label& AddMoneyChip(Object& parent, std::string name, const Spot& spot);

struct VideoButtonLooks {
  Button& button;
  /// The two looks, of which the rules activate one. It starts as loading.
  Object& loading;
  Object& ready;
  /// The text of the ready look.
  Label& label;
};

VideoButtonLooks AddVideoButton(Object& parent, std::string name, const Spot& spot, std::string text);

/// Slowly turning rays of light that fill the window, to go behind a result.
void AddSunburst(Object& parent, Color color);
/// Paper that flutters down the screen for as long as `parent` is active.
void AddConfettiRain(Object& parent);

struct PriceTag {
  /// Hidden until its bool "Show" is set.
  Animator& animator;
  Label& price;
  /// The pick-up timer.
  Slider& bar;
  /// The bubble, for anything else that the tag should carry.
  Object& bubble;
};

/// A speech bubble whose tip floats at `offset` from `parent`.
PriceTag AddPriceTag(Object& parent, Vec3 offset);

/// Floats at `offset` from `parent`. Deactivate the slider's object to hide it.
Slider& AddHealthBar(Object& parent, Vec3 offset, Color color);

/// A cartoon hand whose fingertip is at `tip` from the parent's centre, and which reaches in from the
/// lower right. It taps unless `taps` is false. The returned object is free for a motion or a "Show".
Object& AddPointingHand(Object& parent, std::string name, Vec2 tip, bool taps = true);

}  // namespace lf
