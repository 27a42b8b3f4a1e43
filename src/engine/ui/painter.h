#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace lf {

/// What the painter needs of a label: its text, and its layout where the label kept one.
struct TextFace {
  std::string text;
  TextStyle style;
  Color color;
  Color outlineColor;
  /// Set by the painter where the label had none for this text.
  std::shared_ptr<const LaidText> laid;
};

/// What the painter needs of one object that a canvas shows.
struct WidgetFace {
  ScreenBox box;
  Rect clip;
  float alpha = 1;
  bool grey = false;
  float sink = 0;
  std::optional<ImageLook> image;
  std::optional<TextFace> text;
};

/// All that the canvases show in one frame, as plain data: it is collected on the main thread, and may
/// then be painted on another while nothing else touches it.
class WidgetFrame {
 public:
  /// Reads what the canvases show, and the objects it names.
  void Collect(const std::vector<Shown>& shown);
  /// Hands the layouts that painting made back to their labels, so that a text is laid out once. Writes
  /// to the world.
  void KeepLayouts() const;

  std::vector<WidgetFace>& Faces() { return faces; }

 private:
  std::vector<WidgetFace> faces;
  /// For each face with a text, its label.
  std::vector<std::pair<size_t, const Label*>> labels;
};

/// Fills `list` with all that `frame` shows. It reads nothing but the frame, the atlas and the fonts.
void PaintWidgets(WidgetFrame& frame, GlyphAtlas& atlas, DrawList& list);
/// Collects, paints and keeps the layouts on this thread.
void PaintWidgets(const World& world, GlyphAtlas& atlas, DrawList& list);

}  // namespace lf
