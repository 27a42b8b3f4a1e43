#pragma once

#include <array>

#include "frame/global_events.h"
#include "modes/raft/raft_save.h"

namespace lf {

class Animator;
class Label;
class ParticleSystem;
class RaftManager;

enum class DoorPosition { top, right, bottom, left, none };

/// One tile of the raft, a unit square under the `RaftManager`: off the board, a price pad, or built.
/// Its child 0 carries the animator that raises it.
class RaftFloorData : public Component {
 public:
  /// The player stands on the first, and passes through the second.
  static constexpr int kBuiltLayer = 3;
  static constexpr int kPadLayer = 6;

  bool canShow = true;
  int price = 100;
  bool unlocked = true;
  Ref<Object> holder;
  Ref<Object> priceHolder;
  Ref<Label> priceText;
  VoidEvent OnUnlock;
  std::array<Ref<Object>, kSides> walls;
  /// The child 0 of each is its leaf, which a breach knocks out.
  std::array<Ref<Object>, kSides> doors;
  Ref<Object> floorCollider;
  Ref<Animator> priceAnim;
  /// A trigger on this object.
  Ref<Collider> priceCollider;
  DoorPosition door = DoorPosition::none;
  float health = 20;
  Ref<ParticleSystem> doorParticle;
  Ref<ParticleSystem> dust;

  /// Makes it look as its fields say.
  void Init();
  void InitSave(const SaveData& record);
  SaveData Record() const;
  /// A few frames from now, so that what listens to the change has had its turn.
  void Save() { StartSequence(SaveIE()); }

  void Show();
  void Unlock();
  /// One hit through the door.
  void TakeDamage();

  // In spite of their names, these put the wall or the door in place if `enable` is true.
  void RemoveTopWall(bool enable) { SetWall(DoorPosition::top, enable); }
  void RemoveRightWall(bool enable) { SetWall(DoorPosition::right, enable); }
  void RemoveBottomWall(bool enable) { SetWall(DoorPosition::bottom, enable); }
  void RemoveLeftWall(bool enable) { SetWall(DoorPosition::left, enable); }
  void RemoveTopDoor(bool enable) { SetDoor(DoorPosition::top, enable); }
  void RemoveRightDoor(bool enable) { SetDoor(DoorPosition::right, enable); }
  void RemoveBottomDoor(bool enable) { SetDoor(DoorPosition::bottom, enable); }
  void RemoveLeftDoor(bool enable) { SetDoor(DoorPosition::left, enable); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnter(Collider& other) override;
  void OnLeave(Collider& other) override;

  void MatchStart();
  void End(bool neki);
  void SetBattle(bool on);
  void SetWall(DoorPosition side, bool enable);
  void SetDoor(DoorPosition side, bool enable);
  void ShowAs(bool onBoard, bool built);
  Sequence SaveIE();

  float startHealth = 0;
  Ref<RaftManager> raftManager;
};

}  // namespace lf
