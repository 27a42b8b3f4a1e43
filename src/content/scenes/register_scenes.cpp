/*
 * Binds scene indices to the functions that build them, with the heist maps registered together by
 * RegisterMapScenes.
 */
#include "content/scenes/register_scenes.h"

#include "content/scenes/bonus_scene.h"
#include "content/scenes/heist_scene.h"
#include "content/scenes/hideout_scene.h"
#include "content/scenes/map_scene.h"
#include "content/scenes/side_scenes.h"
#include "engine/scene/scenes.h"
#include "frame/scene_id.h"

namespace lf {

void RegisterScenes(Scenes& scenes) {
  scenes.Register(SceneId::Heist, BuildHeistScene);
  // Shares the heist's builder, so whatever sets the tutorial apart has to be decided inside
  // BuildHeistScene.
  scenes.Register(SceneId::Tutorial, BuildHeistScene);
  RegisterMapScenes(scenes);
  scenes.Register(SceneId::Bonus, BuildBonusScene);
  scenes.Register(SceneId::Raft, BuildRaftScene);
  scenes.Register(SceneId::Dots, BuildDotsScene);
  scenes.Register(SceneId::Hideout, BuildHideout);
}

}  // namespace lf
