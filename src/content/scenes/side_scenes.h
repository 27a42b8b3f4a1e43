/*
 * Declares the raft and dots scene builders that RegisterScenes binds.
 */
#pragma once

namespace lf {

class World;

void BuildRaftScene(World& world);
void BuildDotsScene(World& world);

}  // namespace lf
