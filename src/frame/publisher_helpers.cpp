/*
 * Connects components to the publisher service: one waits until it is initialised, the other opens
 * its privacy screen.
 */
#include "frame/publisher_helpers.h"

#include "engine/scene/world.h"
#include "publisher/publisher.h"

namespace lf {

void QuelmHelper::OnStart() {
  initialized = false;
  world().Service<Publisher>().WhenInitialised({*this, [] { initialized = true; }});
}

void OQHelper::OpenPrivacy() { world().Service<Publisher>().OpenPrivacyScreen(); }

}  // namespace lf
