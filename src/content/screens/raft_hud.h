#pragma once

namespace lf {

class RaftControls;
class SettingsSetter;
class World;

/// The round HUD on an object tagged "UI", the buttons that work the raft, and the sound switches.
void AddRaftHud(World& world, RaftControls& controls, SettingsSetter& settings);

}  // namespace lf
