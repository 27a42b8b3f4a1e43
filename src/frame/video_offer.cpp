/*
 * Wraps the publisher's videos for the screens that offer them, so that a screen can wait for a
 * video, play it, or hold a sequence until an interstitial has closed.
 */
#include "frame/video_offer.h"

#include <memory>

namespace lf {

Sequence WaitForVideo(Ref<Object> loading, Ref<Object> loaded) {
  const Publisher& publisher = loading->world().Service<Publisher>();
  loading->SetActive(true);
  loaded->SetActive(false);
  co_await Until([&] { return publisher.RewardedVideoAvailable(); });
  loading->SetActive(false);
  loaded->SetActive(true);
}

bool PlayVideo(World& world, std::string_view placement, Callback<bool> closed) {
  auto& publisher = world.Service<Publisher>();
  // Asked again at the press, because `WaitForVideo` stops watching once it has shown the ready
  // look. On false, `closed` is dropped without being called.
  if (!publisher.RewardedVideoAvailable()) return false;
  publisher.ShowRewardedVideo(placement, std::move(closed));
  return true;
}

Sequence PlayInterstitial(Component& owner, std::string_view placement) {
  // Shared, because the answer may come after this sequence has been stopped.
  const auto closed = std::make_shared<bool>(false);
  owner.world().Service<Publisher>().ShowInterstitial(placement, {owner, [closed] { *closed = true; }});
  co_await Until([&] { return *closed; });
}

}  // namespace lf
