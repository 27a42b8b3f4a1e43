/*
 * Moves one floor through its stages and keeps its look, collider and saved record in step with
 * its flags. Show and Unlock set the flags, redraw through ShowAs, then have the manager save all
 * floors; each save waits a few frames and hands a record back to the manager. Battle events
 * switch the price pad off and on, and a successful end also restores doors and health.
 */
#include "modes/raft/raft_floor_data.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "frame/game_controller.h"
#include "frame/tags.h"
#include "modes/raft/raft_manager.h"

namespace lf {
namespace {

constexpr int kSaveDelayFrames = 5;
constexpr float kBreachShake = 1;
constexpr float kBreachShakeSeconds = 0.3f;

void PlayAtSide(ParticleSystem& particles, int side) {
  Object& object = particles.object();
  // Half of a unit direction is the middle of a tile's edge: side 1 gives x 0.5 and z 0. The
  // object keeps its own height.
  object.SetLocalPosition(kSideDirections[side] / 2.0f + kUp * object.LocalPosition().y);
  particles.Play();
}

}  // namespace

void RaftFloorData::OnCreate() {
  GlobalEvents::startBattle.Listen(*this, &RaftFloorData::MatchStart);
  GlobalEvents::endBattleSuccess.Listen(*this, &RaftFloorData::End);
}

void RaftFloorData::OnStart() {
  startHealth = health;
  raftManager = object().Parent()->Get<RaftManager>();
}

void RaftFloorData::Init() {
  priceText->text = std::to_string(price) + "Y";
  ShowAs(canShow, unlocked);
}

void RaftFloorData::InitSave(const SaveData& record) {
  price = record.price;
  unlocked = record.unlocked;
  canShow = record.canShow;
  for (int side = 0; side < kSides; ++side) {
    walls[side]->SetActive(record.walls[side]);
    doors[side]->SetActive(record.doors[side]);
  }
  Init();
}

SaveData RaftFloorData::Record() const {
  SaveData record{object().name, price, unlocked, canShow};
  for (int side = 0; side < kSides; ++side) {
    record.walls[side] = walls[side]->ActiveSelf();
    record.doors[side] = doors[side]->ActiveSelf();
  }
  return record;
}

Sequence RaftFloorData::SaveIE() {
  // The record is made after the wait, not when the save was asked for, so changes during these
  // frames are in it.
  for (int frame = 0; frame < kSaveDelayFrames; ++frame) co_await NextFrame();
  raftManager->Save(Record());
}

void RaftFloorData::ShowAs(bool onBoard, bool built) {
  // Off the board both holders are hidden, whatever `built` says.
  holder->SetActive(onBoard && built);
  priceHolder->SetActive(onBoard && !built);
  floorCollider->layer = built ? kBuiltLayer : kPadLayer;
  floorCollider->SetActive(onBoard);
}

void RaftFloorData::Show() {
  canShow = true;
  ShowAs(true, false);
  raftManager->CallSave();
}

void RaftFloorData::Unlock() {
  canShow = unlocked = true;
  ShowAs(true, true);
  object().Child(0).Get<Animator>().Play("HolderUp");
  OnUnlock.Raise();
  raftManager->CallSave();
}

void RaftFloorData::OnEnter(Collider& other) {
  if (!unlocked && other.object().tag == tags::kPlayer) priceAnim->SetBool("Interacted", true);
}

void RaftFloorData::OnLeave(Collider& other) {
  if (unlocked || other.object().tag != tags::kPlayer) return;
  Save();
  priceAnim->SetBool("Interacted", false);
}

void RaftFloorData::TakeDamage() {
  // `none` is 4, one past the last side, and cannot index `doors`, so the left side stands in for
  // it.
  const int side = static_cast<int>(door == DoorPosition::none ? DoorPosition::left : door);
  health -= 1;
  // With health 20, hits 1 to 19 only play the door's particles, and the 20th knocks out the leaf.
  if (health > 0) return PlayAtSide(*doorParticle, side);
  GameController::ShakeCamera(kBreachShake, kBreachShakeSeconds);
  PlayAtSide(*dust, side);
  doors[side]->Child(0).SetActive(false);
}

void RaftFloorData::MatchStart() { SetBattle(true); }

void RaftFloorData::End(bool neki) {
  // Otherwise breaches, lost health and the lowered pad stay as the battle left them.
  if (!neki) return;
  for (const Ref<Object>& each : doors) each->Child(0).SetActive(true);
  health = startHealth;
  SetBattle(false);
}

void RaftFloorData::SetBattle(bool on) {
  priceAnim->SetBool("Down", on);
  priceCollider->SetEnabled(!on);
}

void RaftFloorData::SetWall(DoorPosition side, bool enable) {
  walls[static_cast<int>(side)]->SetActive(enable);
}

void RaftFloorData::SetDoor(DoorPosition side, bool enable) {
  doors[static_cast<int>(side)]->SetActive(enable);
  door = enable ? side : DoorPosition::none;
}

}  // namespace lf
