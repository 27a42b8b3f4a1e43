#include "engine/ui/label.h"

#include "engine/ui/text_layout.h"

namespace lf {

struct Label::Cache {
  std::string text;
  TextStyle style;
  Vec2 box;
  TextBlock block;
};

const TextBlock& Label::Layout(Vec2 box) const {
  if (!cache || cache->text != text || cache->style != style || cache->box != box) {
    cache = std::make_shared<Cache>(Cache{text, style, box, LayOutText(text, style, box)});
  }
  return cache->block;
}

}  // namespace lf
