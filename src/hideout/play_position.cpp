/*
 * Shows the play button when the player enters the trigger and hides it on leaving.
 */
#include "hideout/play_position.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "frame/parameters.h"
#include "frame/settings.h"
#include "frame/sound_controller.h"
#include "frame/tags.h"
#include "hideout/hideout_manager.h"

namespace lf {

void PlayPosition::OnStart() { hideoutManager = HideoutManager::In(world()); }

void PlayPosition::OnEnter(Collider& other) {
  if (other.object().tag != tags::kPlayer) return;
  // Tested only on entry: if the helper is bought while the player stands here, the button waits
  // for the next entry.
  if (hideoutManager->tutorial && hideoutManager->tutorialIndex == 0) return;
  playButton->SetBool(parameters::kShow, true);
  VibrationsController::VibrateTiny(world());
  PlaySound(SoundType::OpenMap);
}

void PlayPosition::OnLeave(Collider& other) {
  if (other.object().tag == tags::kPlayer) playButton->SetBool(parameters::kShow, false);
}

}  // namespace lf
