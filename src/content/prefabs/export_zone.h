#pragma once

namespace lf {

class CompanionsManager;
class Export;
class Object;
class World;

/// The loading zone on a new root object: its trigger, its floor marking, its bar and its signs. The
/// display gives it the escape button.
Export& AddExportZone(World& world);

/// The two arrows that circle the player: to the loading zone, and to the nearest thing to take.
void AddCrewHints(CompanionsManager& crew, Object& player, Object& zone);

}  // namespace lf
