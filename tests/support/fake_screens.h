#pragma once

#include <utility>
#include <vector>

#include "publisher/publisher_screens.h"

namespace lf {

/// Stands in for the publisher's screens, and leaves a video open until the test closes it.
class FakeScreens : public PublisherScreens {
 public:
  int privacyOpenings = 0;
  std::vector<DebugPage*> debugPages;

  bool VideoShowing() const { return static_cast<bool>(videoClosed); }
  void CloseVideo(bool completed) { std::exchange(videoClosed, {})(completed); }

  void ShowVideo(std::function<void(bool)> closed) override { videoClosed = std::move(closed); }
  void ShowPrivacy() override { ++privacyOpenings; }
  void ShowDebug(std::span<DebugPage* const> pages) override {
    debugPages.assign(pages.begin(), pages.end());
  }
  void ShowNotice(std::string_view /*text*/) override {}

 private:
  std::function<void(bool)> videoClosed;
};

}  // namespace lf
