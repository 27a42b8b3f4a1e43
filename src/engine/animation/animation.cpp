/*
 * Steps a frame's animation: emptied entries are dropped, animators that are not resting advance,
 * and the hand solvers then work on the finished poses.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/hand_ik.h"
#include "engine/scene/guard.h"

namespace lf {

void Animation::Advance(float gameSeconds, float realSeconds) {
  std::erase(animators, nullptr);
  std::erase(solvers, nullptr);
  // Uses indices and a fixed count, because a pose may enable animators and so grow the vector.
  for (size_t i = 0, count = animators.size(); i < count; ++i) {
    Animator* animator = animators[i].Get();
    if (!animator || animator->resting) continue;
    Guard(*animator, [&] { animator->Advance(animator->realTime ? realSeconds : gameSeconds); });
  }
  for (const Ref<HandIk>& solver : solvers) {
    if (solver) Guard(*solver, [&] { solver->Solve(); });
  }
}

}  // namespace lf
