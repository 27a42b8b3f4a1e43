/*
 * Hands out the slots and generations by which a Ref tells whether its target still lives.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

namespace lf {

std::vector<uint32_t> Tracked::generations;
std::vector<uint32_t> Tracked::freeSlots;

Tracked::Tracked() {
  if (freeSlots.empty()) {
    slot = static_cast<uint32_t>(generations.size());
    generations.push_back(0);
  } else {
    slot = freeSlots.back();
    freeSlots.pop_back();
  }
}

Tracked::~Tracked() {
  // Slots are reused but their generation is not reset: a Ref made at generation 0 reads as empty
  // once the slot's next holder lives at 1.
  ++generations[slot];
  freeSlots.push_back(slot);
}

void Tracked::ThrowEmptyRef() { throw std::logic_error("used an empty reference"); }

}  // namespace lf
