/*
 * Holds back groups of objects until a remote flag is known. The publisher's callback fills
 * `config`, and `SetAB` then copies the answer and raises `isInit`. `Reveal` waits for that before
 * it shows or hides its group.
 */
#include "frame/ab_testing.h"

#include "engine/scene/world.h"
#include "publisher/publisher.h"

namespace lf {

void ABTesting::OnCreate() {
  if (Instance) return object().Destroy();
  Instance = this;
  object().KeepAcrossScenes();
}

void ABTesting::OnStart() {
  if (Instance.Get() != this) return;
  version = ABVersions::standard;
  General::GOActivator::Init();
}

// `config` must be filled first, since `value()` throws on an empty optional.
void ABTesting::SetAB() {
  isInit = true;
  gameObjectActivation = General::GOActivator::config.value().enabled;
}

namespace General {

std::optional<GOActivator> GOActivator::config;

void GOActivator::Init() {
  ABTesting& owner = *ABTesting::Instance;
  owner.world().Service<Publisher>().WhenInitialised({owner, GetRemoteValuesAfterSdkInit});
}

void GOActivator::GetRemoteValuesAfterSdkInit() {
  const Publisher& publisher = ABTesting::Instance->world().Service<Publisher>();
  config = GOActivator{publisher.RemoteFlag("GOActivator", "enabled", GOActivator().enabled)};
  ABTesting::Instance->SetAB();
}

}  // namespace General

void ABTestObjects::OnStart() {
  root->SetActive(false);
  StartSequence(Reveal());
}

Sequence ABTestObjects::Reveal() {
  // Without an instance this waits on, and the group stays hidden.
  co_await Until([] { return ABTesting::Instance && ABTesting::Instance->isInit; });
  root->SetActive(ABTesting::Instance->gameObjectActivation);
}

}  // namespace lf
