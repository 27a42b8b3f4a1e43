#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace lf {

class DebugPage;
class World;

/// What is shown over the game, whichever scene it is in.
class PublisherScreens {
 public:
  virtual ~PublisherScreens() = default;

  /// A three-second card that holds the game. It calls `closed` once: with false if it was closed early.
  virtual void ShowVideo(std::function<void(bool completed)> closed) = 0;
  virtual void ShowPrivacy() = 0;
  /// The pages come in their order.
  virtual void ShowDebug(std::span<DebugPage* const> pages) = 0;
  /// A sentence that the player should not miss, such as that the game cannot save.
  virtual void ShowNotice(std::string_view text) = 0;
};

/// Screens made of widgets in `world`, which is not touched until one is shown.
std::unique_ptr<PublisherScreens> MakePublisherScreens(World& world);

}  // namespace lf
