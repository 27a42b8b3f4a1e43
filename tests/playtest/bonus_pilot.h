#pragma once

namespace lf {

class Session;

/// Plays a moment of the bonus level through the finger: a short move, a wait, or a press. It looks
/// ahead at the beams and the guards, and takes the quickest safe way to the next piece of loot.
void StepBonusPilot(Session& session);

}  // namespace lf
