/*
 * Throws particles in bursts and at a steady rate, and moves them once a frame until their
 * lifetime is over. `OnEnable` only marks a play as due; `OnAfterFrame` starts it, then removes,
 * moves and adds particles in that order. `remaining` is the time left to play, and `owed` carries
 * fractions of a particle between frames.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lf {
namespace {

/// Evenly over the cap of a sphere that reaches `spread` degrees from +z.
Vec3 DrawDirection(Random& random, float spread) {
  // Equal steps in height cover equal areas of a sphere, so drawing the cosine evenly avoids
  // crowding at the pole. A spread of 90 draws from 0 to 1, a hemisphere; 180 draws from -1, the
  // whole sphere.
  const float ahead = random.Range(std::cos(glm::radians(spread)), 1);
  const float turn = random.Range(0, 2 * kPi);
  // Rounding could push the difference just below 0, whose root is not a number.
  const float aside = std::sqrt(std::max(0.0f, 1 - ahead * ahead));
  return {aside * std::cos(turn), aside * std::sin(turn), ahead};
}

}  // namespace

void ParticleSystem::Play() {
  Emit(style.burst);
  // Without a rate, playing lasts as long as the longest-lived particle of the burst can.
  remaining = style.rate > 0 ? style.duration : style.lifetime.y;
  owed = 0;
}

void ParticleSystem::Emit(int count) {
  if (!object().Active()) return;
  Random& looks = world().LooksRandom();
  const auto within = [&](Vec2 range) { return looks.Range(range.x, range.y); };
  const Quat aim = object().Rotation() * LookRotation(style.direction);
  for (int i = 0; i < count; ++i) {
    Particle& particle = particles.emplace_back();
    Vec3 offset;
    for (int axis = 0; axis < 3; ++axis) offset[axis] = looks.Range(-style.area[axis], style.area[axis]);
    // Stored in world space, so moving the object later does not drag particles along.
    particle.position = object().Position() + object().Rotation() * offset;
    particle.velocity = aim * DrawDirection(looks, style.spread);
    particle.velocity *= within(style.speed);
    particle.color = looks.Pick(style.colors);
    particle.size = within(style.size);
    particle.angle = style.spin > 0 ? looks.Range(0, 360) : 0;
    particle.spin = looks.Range(-style.spin, style.spin);
    particle.lifetime = within(style.lifetime);
  }
}

void ParticleSystem::OnEnable() {
  Listed::OnEnable();
  // Not at once: whoever spawned it has yet to put it in its place.
  playDue = playOnEnable;
}

void ParticleSystem::OnAfterFrame() {
  if (std::exchange(playDue, false)) Play();
  if (particles.empty() && remaining <= 0) return;

  const float step = dt();
  // Before ageing, so that even the briefest flash is drawn once.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // Exponential decay makes drag independent of the frame rate: two steps of 0.25 slow a particle
  // exactly as much as one of 0.5.
  const float kept = std::exp(-style.drag * step);
  for (Particle& particle : particles) {
    particle.age += step;
    particle.velocity = (particle.velocity - kUp * style.gravity * step) * kept;
    particle.position += particle.velocity * step;
    particle.angle += particle.spin * step;
  }

  // Only time still left to play counts. At a rate of 30, a step of 0.05 owes 1.5: one particle is
  // thrown now and 0.5 waits for the next frame.
  owed += style.rate * std::clamp(remaining, 0.0f, step);
  remaining -= step;
  const int due = static_cast<int>(owed);
  owed -= static_cast<float>(due);
  Emit(due);
}

void ParticleSystem::OnDisable() {
  Listed::OnDisable();
  particles.clear();
  Stop();
}

}  // namespace lf
