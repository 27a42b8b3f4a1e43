/*
 * Lays out a label's text only when the kept layout no longer matches its text, style and box.
 */
#include "engine/ui/label.h"

#include "engine/ui/text_layout.h"

namespace lf {

std::shared_ptr<const LaidText> Label::KeptLayout(Vec2 box) const {
  return cache && cache->Sets(text, style, box) ? cache : nullptr;
}

// The reference points into the cache; hold the pointer from `KeptLayout` to outlast a new layout.
const TextBlock& Label::Layout(Vec2 box) const {
  if (!KeptLayout(box))
    cache = std::make_shared<LaidText>(LaidText{text, style, box, LayOutText(text, style, box)});
  return cache->block;
}

}  // namespace lf
