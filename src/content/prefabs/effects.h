#pragma once

#include <limits>

#include "engine/animation/animator.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/event.h"

// The small flourishes that people, valuables and scenes share.
namespace lf {

/// Points along the parent's +z.
ParticleSystem& AddMuzzleFlash(Object& parent);
/// Kicks `gunMount` back while `flash` plays. Add it after the motion that places the mount.
Animator::Motion Recoil(ParticleSystem& flash, Object& gunMount);
/// Flashes a model white at each raise of `onHit`.
void AddHitBlink(MeshRenderer& model, Event<>& onHit);
/// Dulled, and dissolving behind an edge of that colour.
MaterialPtr DeadMaterial(Color edge);

/// Stars that twinkle in a box around `holder` for as long as it is active.
void AddGlints(Object& holder, Vec3 halfSize, float perSecond);
/// A burst of golden stars when it is played.
ParticleSystem& AddSparkle(Object& parent);
/// A glowing ring on the floor under `position`.
Object& AddFloorRing(Object& parent, Vec3 position, float radius, Color color);
/// A faint dashed circle on the floor under `parent`: how near something has to come. Dashes nearer the
/// camera than `frontEdge`, along z from `parent`, are left out: past there stands a wall.
Object& AddReachRing(Object& parent, float radius, Color color,
                     float frontEdge = -std::numeric_limits<float>::infinity());

/// Its state "Alarm" washes the world in pulsing red; its first, "Rest", does nothing.
Animator& AddAlarmLight(Lighting& lighting);
/// Rains on all that the camera shows around the player when it is played.
ParticleSystem& AddConfetti(Object& player);

}  // namespace lf
