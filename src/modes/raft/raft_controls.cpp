/*
 * Finds what a button acts on by gathering every candidate in the world, dropping those the action
 * does not suit, and taking the one nearest the player. The floor predicates follow a floor's
 * stages: hidden, priced, then built, where a hit also needs a door.
 */
#include "modes/raft/raft_controls.h"

#include <algorithm>

#include "modes/raft/piranha.h"
#include "modes/raft/raft_floor_data.h"

namespace lf {

template <class T, class Suits>
T* RaftControls::Nearest(Suits suits) const {
  std::vector<T*> all = world().FindAll<T>();
  std::erase_if(all, [&](const T* each) { return !suits(*each); });
  const auto distance = [this](const T* each) {
    return Distance(each->object().Position(), player->Position());
  };
  // An empty list has to be caught first, since `std::ranges::min` is undefined on an empty range.
  return all.empty() ? nullptr : std::ranges::min(all, {}, distance);
}

void RaftControls::ShowFloor() const {
  if (auto* floor = Nearest<RaftFloorData>([](auto& each) { return !each.canShow; })) floor->Show();
}

void RaftControls::UnlockFloor() const {
  if (auto* floor = Nearest<RaftFloorData>([](auto& each) { return each.canShow && !each.unlocked; }))
    floor->Unlock();
}

void RaftControls::HitFloor() const {
  const auto hasDoor = [](auto& each) { return each.unlocked && each.door != DoorPosition::none; };
  if (auto* floor = Nearest<RaftFloorData>(hasDoor)) floor->TakeDamage();
}

void RaftControls::HitPiranha() const {
  if (auto* target = Nearest<ShootableCollision>([](auto&) { return true; })) target->OnTakeDamage(1);
}

}  // namespace lf
