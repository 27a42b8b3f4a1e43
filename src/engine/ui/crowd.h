#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace lf {

/// Keeps the world's labels from lying on one another or on the screen's interface. Once a frame,
/// after the cameras have moved, it takes the labels of a crowd rank from the highest down; of equals,
/// those that were shown the frame before come first, in the order they came then, and then the others
/// from the nearest. Each keeps its place if it is free, or else takes the first free one a little
/// above, below or beside it, and fades away while none is free; one that keeps its place whatever
/// lies there is passed by the others. What the screen's canvases show stands in the way of all of
/// them. The arranging reads only plain data that the main thread collects, and its results
/// are written there after it, so that it may run on another thread in between.
class CrowdLayout {
 public:
  /// Where the crowd has moved a label, and how far it has faded it.
  using Crowding = Canvas::Crowding;

  /// What the arranging reads.
  struct Frame {
    struct Member {
      int rank;
      bool keepsPlace;
      Rect bounds;
      float depth;
      Crowding crowd;
    };

    Rect screen;
    float realSeconds = 0;
    /// Which layout this is, counted from the first.
    std::uint64_t layout = 0;
    /// What stands in the way of every label.
    std::vector<Rect> taken;
    std::vector<Member> members;
  };

  /// Reads the world, and what `survey` found of it this frame.
  Frame Collect(const World& world, const UncrowdedSurvey& survey, float realSeconds);
  /// Where each member of the frame goes, in their order there. Reads only the frame.
  static std::vector<Crowding> Arranged(const Frame& frame);
  /// Writes what `Arranged` gave to the canvases of the frame that was collected last.
  void Apply(const std::vector<Crowding>& arranged);

 private:
  /// The canvases of the members collected last, in their order.
  std::vector<Ref<Canvas>> canvases;
  std::uint64_t layouts = 1;
};

/// One frame's layout of the world's labels, handed to a drawing so that it may take it in steps beside
/// its own work: `Collect` and `Apply` on the main thread, and between them `Arrange`, which reads only
/// what `Collect` gathered, on any thread. Called whole, it takes all three on the calling thread. Its
/// copies share one frame. The survey that `Collect` takes of the interface is kept, so that once the
/// labels are applied the drawing can have what the canvases show without surveying them again.
class CrowdSteps {
 public:
  struct State {
    CrowdLayout& layout;
    const World& world;
    float realSeconds;
    UncrowdedSurvey survey;
    CrowdLayout::Frame frame;
    std::vector<CrowdLayout::Crowding> arranged;
    bool applied = false;
  };

  explicit CrowdSteps(State& state) : state(&state) {}

  void Collect() const {
    state->survey = SurveyUncrowded(state->world);
    state->frame = state->layout.Collect(state->world, state->survey, state->realSeconds);
  }
  void Arrange() const { state->arranged = CrowdLayout::Arranged(state->frame); }
  void Apply() const {
    state->layout.Apply(state->arranged);
    state->applied = true;
  }
  void operator()() const {
    Collect();
    Arrange();
    Apply();
  }
  bool Applied() const { return state->applied; }
  /// All that the canvases show with the labels where they were applied.
  std::vector<Shown> Showing() const { return Crowded(state->survey); }

 private:
  State* state;
};

}  // namespace lf
