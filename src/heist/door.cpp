#include "heist/door.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "frame/layers.h"
#include "frame/parameters.h"
#include "frame/tags.h"

namespace lf {

void Door::OnEnter(Collider& other) { inside.emplace_back(other); }

void Door::OnLeave(Collider& other) { std::erase(inside, Ref<Collider>(other)); }

// Counted afresh, because whoever dies or is destroyed in a doorway never walks out of it.
void Door::OnFrame() {
  std::erase(inside, nullptr);
  const auto counted = [this](const Ref<Collider>& body) { return Counts(body->object()); };
  objects = static_cast<int>(std::count_if(inside.begin(), inside.end(), counted));
  anim->SetBool(parameters::kOpen, objects > 0);
}

bool Door::Counts(const Object& body) const {
  if (!body.Active() || body.layer == layers::kDead) return false;
  return body.tag == tags::kEnemy ||
         (!sideDoor && (body.tag == tags::kPlayer || body.tag == tags::kCompanion));
}

}  // namespace lf
