/*
 * Throws a coin up with a random sideways push, leaves it to physics for a second, then homes in
 * on its target and raises the money event on arrival.
 */
#include "actors/auxiliary/coin.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "frame/global_events.h"

namespace lf {
namespace {

constexpr float kUpwardImpulse = 7;
constexpr float kSidewaysImpulse = 2;
constexpr float kFreeFlightSeconds = 1;
constexpr float kArrivalDistance = 0.1f;
constexpr int kWorth = 10;

}  // namespace

void Coin::OnStart() {
  const float x = random().Range(-1, 1);
  const float z = random().Range(-1, 1);
  rb->AddImpulse({kSidewaysImpulse * x, kUpwardImpulse, kSidewaysImpulse * z});
  StartSequence(FollowTarget());
}

Sequence Coin::FollowTarget() {
  co_await Seconds(kFreeFlightSeconds);
  rb->useGravity = false;
  // From here on OnFrame sets the position itself, so the simulation must let go of the body
  // first.
  rb->SetKinematic(true);
  follow = true;
}

void Coin::OnFrame() {
  // Without a target, a coin that has begun to follow stays where it is and pays nothing.
  if (!follow || !target) return;
  object().SetPosition(MoveTowards(object().Position(), target->Position(), speed * dt()));
  if (Distance(object().Position(), target->Position()) >= kArrivalDistance) return;
  GlobalEvents::addMoney.Raise(kWorth);
  object().Destroy();
}

}  // namespace lf
