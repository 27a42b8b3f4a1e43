#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace lf {

template <class T>
T* FindEnabled(const Object& object) {
  T* found = object.Find<T>();
  return found && found->Enabled() ? found : nullptr;
}

/// Where an object's rectangle lies on the screen. Its own points are canvas units from its centre.
struct ScreenBox {
  Vec2 center{0};
  glm::mat2 basis{1};
  Vec2 size{0};

  Vec2 ToScreen(Vec2 point) const { return center + basis * point; }
  /// Zero if it has been scaled away.
  Vec2 FromScreen(Vec2 pixels) const;
  /// Pixels to one canvas unit.
  float Density() const;
  Rect Own() const { return Rect::Around({}, size); }
  Rect Bounds() const;
  bool Contains(Vec2 pixels) const;
};

/// Empty if the object is on no canvas, or on a world canvas that no camera sees.
std::optional<ScreenBox> ScreenBoxOf(const Object& object);

/// An object that can be seen on a canvas, with what it takes over from its ancestors.
struct Shown {
  Object* object = nullptr;
  ScreenBox box;
  Rect clip;
  float alpha = 1;
  bool interactable = true;
  bool takesTouch = true;
  /// Part of a disabled button.
  bool grey = false;
  /// How far its lip is pressed in, in canvas units.
  float sink = 0;
  /// Of the nearest canvas below the root.
  int sortingOrder = 0;
  /// Of its canvas's ray caster; empty without one.
  std::optional<int> priority;
  bool inWorld = false;
  /// The canvas at the root of its tree, and for a world canvas how far ahead of the camera it stands.
  const Canvas* root = nullptr;
  float depth = 0;
};

/// All that the canvases show, in drawing order, with the world's labels where their objects are, as if
/// there were no others; and where each root canvas stands, so that the crowd's shifts and fades can be
/// put in once it has arranged the labels, without placing the rest again.
struct UncrowdedSurvey {
  struct Root {
    const Canvas* canvas = nullptr;
    ScreenBox box;
    float depth = 0;
    float alpha = 1;
    /// Its objects are `shown[first, first + count)`; none if it stood out of reach.
    size_t first = 0;
    size_t count = 0;
  };

  Rect screen;
  std::vector<Shown> shown;
  /// Every placed root canvas in drawing order, also those out of reach, which a shift may bring in.
  std::vector<Root> roots;
};

UncrowdedSurvey SurveyUncrowded(const World& world);
/// What `survey` shows with the world's labels moved and faded as their canvases' crowd now says. It
/// places again only the canvases that the crowd has moved or faded.
std::vector<Shown> Crowded(const UncrowdedSurvey& survey);
/// Not `crowded`, as `SurveyUncrowded` shows.
std::vector<Shown> Survey(const World& world, bool crowded = true);

}  // namespace lf
