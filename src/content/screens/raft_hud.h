#pragma once

namespace lf {

class RaftControls;
class World;

/// The round HUD on an object tagged "UI", and the buttons that work the raft.
void AddRaftHud(World& world, RaftControls& controls);

}  // namespace lf
