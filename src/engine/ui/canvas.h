#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace lf {

class Camera;

/// The smallest that a screen canvas gets. It is always this wide, a centred column in a wide
/// window, and as high as the safe area.
inline constexpr Vec2 kScreenCanvasSize{1080, 1920};

/// The root of a tree of widgets. One below another canvas only sorts its branch: above the rest of
/// that canvas if `sortingOrder` is positive.
class Canvas : public Component {
 public:
  /// A world canvas stands at its object's position, faces the camera, and is drawn over the world
  /// and under every screen canvas.
  enum class Space { Screen, World };

  Space space = Space::Screen;
  /// Higher is drawn later.
  int sortingOrder = 0;
  /// For a screen canvas: in a window wider than the column, it spans the whole width, so that what is
  /// anchored to its sides stands at the window's sides and leaves the middle to the world.
  bool spansWideWindow = false;
  /// For a world canvas: world units to one canvas unit. At this default, a unit looks about as
  /// large in the game's camera as on a screen canvas.
  float unitSize = 0.015f;
  /// What a world canvas is seen and touched through; the main camera if empty.
  Ref<Camera> eventCamera;
  /// For a world canvas: how wide, in canvas units, what it shows is about its object. If not 0, it
  /// is kept whole at a side of the screen that would cut it, and fades out as its object leaves.
  float keepWholeWidth = 0;
  /// For a world canvas: its place in the crowd of world labels, so that they never lie on one
  /// another or on the screen's interface. Those of a higher rank keep their place first, and of equals
  /// those already shown, then the nearer; the others move a little out of their way, or fade until there is
  /// room. At 0 it stands where its object is and takes no part.
  int crowdRank = 0;
  /// For a ranked world canvas: it keeps its place whatever lies there, and those of a lower rank make
  /// way for it. Its own rectangle counts, so one that shows nothing keeps that much room clear.
  bool keepsPlace = false;

  /// Where the crowd has moved it, in pixels, and how far it has faded it (1 is not at all).
  Vec2 CrowdShift() const { return crowd.shift; }
  float CrowdAlpha() const { return crowd.alpha; }

 private:
  friend class CrowdLayout;

  struct Crowding {
    Vec2 shift{0};
    Vec2 goal{0};
    float alpha = 1;
    bool room = true;
    /// The layout in which it was last laid out, and where it came in that one's order.
    std::uint64_t laidOutIn = 0;
    size_t order = 0;
  };

  void OnEnable() override;
  void OnDisable() override;

  Crowding crowd;
};

/// Lets the canvas on its object take touches.
class Raycaster : public Component {
 public:
  /// Canvases are asked for a touch from the highest down. By default the sorting order.
  virtual int SortOrderPriority() const;
};

}  // namespace lf
