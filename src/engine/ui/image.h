#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace lf {

class Texture;

/// What an image shows, sharp at any size. By default a plain rectangle.
struct Sprite {
  /// A corner radius that makes a circle or a pill of any rectangle.
  static constexpr float kRound = 1e4f;

  static Sprite Rounded(float radius) { return {.radius = radius}; }
  static Sprite Circle() { return Rounded(kRound); }
  static Sprite Ring(float thickness, float radius = kRound) { return {.radius = radius, .ring = thickness}; }
  /// A disc that fades out toward its rim.
  static Sprite Glow() { return {.radius = kRound, .glow = true}; }
  /// A glyph of the icon font, by its name there: "truck", "lock", "heart".
  static Sprite Icon(std::string name) { return {.icon = std::move(name)}; }
  static Sprite Picture(std::shared_ptr<const Texture> texture, float radius = 0) {
    return {.radius = radius, .texture = std::move(texture)};
  }

  bool operator==(const Sprite&) const = default;

  float radius = 0;
  float ring = 0;
  bool glow = false;
  std::string icon;
  std::shared_ptr<const Texture> texture;
};

/// Draws a tinted sprite over its object's rectangle. Disabled, it is neither drawn nor touched.
class Image : public Component {
 public:
  /// `Radial` sweeps clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  Sprite sprite;
  Color color = kWhite;
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;
  /// Stops touches from reaching what is under it, and hands them to the nearest button above it.
  bool takesTouch = false;

  // The dressing, in canvas units. All of it follows `color`, so tinting a button is one assignment.
  /// A line around the outside.
  float outline = 0;
  Color outlineColor = Rgb(0x1B1F3B);
  /// A darker edge along the bottom, into which a button sinks.
  float lip = 0;
  /// How far a soft shadow falls below it.
  float shadow = 0;
  /// How much lighter the top is than the bottom, from 0 to 1.
  float sheen = 0;
};

/// What an image shows, as plain data that can be read apart from its object.
struct ImageLook {
  explicit ImageLook(const Image& image)
      : sprite(image.sprite),
        color(image.color),
        fill(image.fill),
        fillAmount(image.fillAmount),
        outline(image.outline),
        outlineColor(image.outlineColor),
        lip(image.lip),
        shadow(image.shadow),
        sheen(image.sheen) {}

  Sprite sprite;
  Color color;
  Image::Fill fill;
  float fillAmount;
  float outline;
  Color outlineColor;
  float lip;
  float shadow;
  float sheen;
};

/// Shows a value between two ends as the fill of an image.
class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  Ref<Image> fill;
  /// About how long the fill takes to follow the value; 0 for at once.
  float easeSeconds = 0;

  /// From 0 to 1.
  float Fraction() const;

 private:
  void OnEnable() override { settled = false; }
  void OnAfterFrame() override;

  bool settled = false;
};

}  // namespace lf
