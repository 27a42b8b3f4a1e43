#pragma once

#include "engine/scene/world.h"
#include "publisher/publisher.h"

namespace lf {

/// Shows a video button's loading look until a rewarded video is available, and then its ready look.
Sequence WaitForVideo(Ref<Object> loading, Ref<Object> loaded);

/// Plays a rewarded video if one is available, and tells whether it did.
bool PlayVideo(World& world, std::string_view placement, Callback<bool> closed);

/// Shows an interstitial and waits until it has closed. `owner` is the component that runs the sequence.
Sequence PlayInterstitial(Component& owner, std::string_view placement);

}  // namespace lf
