/*
 * Builds the video, privacy, debug and notice screens out of widgets, each at the moment it is
 * asked for. The first three are covers, which hold the world while they are enabled; notices hold
 * nothing and pile up in one shared column. The video card and the notices run their own
 * countdowns frame by frame, while the other covers wait for a button. References to the open
 * screens decide whether a repeated call opens, closes or does nothing.
 */
#include "publisher/publisher_screens.h"

#include <cmath>
#include <utility>

#include "engine/ui/kit.h"
#include "publisher/debug_panel.h"

namespace lf {
namespace {

constexpr float kVideoSeconds = 3;
constexpr float kNoticeSeconds = 8;

/// A screen over the game, which stands still until the screen is closed.
class Cover : public Component {
 public:
  void Close() {
    object().SetActive(false);
    object().Destroy();
  }

 private:
  // A count and not a flag: with two covers up it is 2, and closing one leaves 1, so the world
  // stays held. Each increment needs its matching decrement.
  void OnEnable() override { ++world().holds; }
  void OnDisable() override { --world().holds; }
};

class VideoCard : public Cover {
 public:
  std::function<void(bool)> closed;
  Ref<Image> dial;
  Ref<Label> countdown;

  void Finish(bool completed) {
    // The card is closed before the callback runs, so the callback may show another screen without
    // this one in front of it.
    Close();
    closed(completed);
  }

 private:
  void OnFrame() override {
    left -= world().RealDeltaTime();
    // Returning here leaves the dial and the countdown alone once the card is finished.
    if (left <= 0) return Finish(true);
    dial->fillAmount = left / kVideoSeconds;
    // Rounded up, so the number goes 3, 2, 1 and never shows 0: with 1.5 seconds left the dial is
    // half full and the label reads 2.
    countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
  }

  float left = kVideoSeconds;
};

/// Takes itself away after a while.
class Notice : public Component {
 private:
  void OnFrame() override {
    left -= world().RealDeltaTime();
    // "Show" is true for the first seven of the eight seconds and false for the last, which leaves
    // the animator a second to take the panel away before it is destroyed. The panel must
    // therefore carry an Animator.
    object().Get<Animator>().SetBool("Show", left > 1);
    if (left <= 0) object().Destroy();
  }

  float left = kNoticeSeconds;
};

class WidgetScreens : public PublisherScreens {
 public:
  explicit WidgetScreens(World& world) : world(world) {}

  void ShowVideo(std::function<void(bool)> closed) override {
    VideoCard& card = AddCover<VideoCard>("Video Screen");
    // The caller is owed an answer, so the card has to survive a change of scene.
    card.object().KeepAcrossScenes();
    card.closed = std::move(closed);
    const Dialog dialog = Open(card, "Video", {880, 900}, "VIDEO BREAK", theme::kVideo);
    Object& stage = AddWell(dialog.panel, "Stage", At(0, 70, 760, 540), theme::kInk);
    AddImage(stage, "Glow", Sized(520, 520), Sprite::Glow(), theme::kVideo.WithAlpha(0.5f));
    AddImage(stage, "Track", Sized(340, 340), Sprite::Ring(34), theme::kPanel);
    card.dial = AddImage(stage, "Dial", Sized(340, 340), Sprite::Ring(34), theme::kGold);
    card.dial->fill = Image::Fill::Radial;
    card.countdown = AddLabel(stage, "Countdown", Sized(240, 240), {}, 190);
    AddParagraph(dialog.panel, "Video Hint", At(anchor::kBottom, 0, 135, 720, 150),
                 "Watch to the end to get your reward.", 52);
    AddCloseButton(dialog.panel, "CloseVideo").onClick.Listen(card, [&card] { card.Finish(false); });
  }

  void ShowPrivacy() override {
    // Nothing here resets `privacy`, so opening the screen again depends on the reference testing
    // false once its cover is destroyed.
    if (privacy) return;
    privacy = AddCover<Cover>("Privacy Screen");
    const Dialog dialog = Open(*privacy, "Privacy", {920, 1060}, "PRIVACY", theme::kVideo);
    AddBadge(dialog.panel, "verified", At(anchor::kTop, 0, -220, 200, 200), theme::kGo);
    AddLabel(dialog.panel, "Privacy Promise", At(anchor::kTop, 0, -400, 800, 80),
             "Nothing leaves this device", 60);
    AddParagraph(AddWell(dialog.panel, "Well", At(0, -100, 820, 320)), "Privacy Text", Filling(36, 24),
                 "The game sends nothing anywhere. Your progress and a short record of your heists "
                 "(analytics.jsonl) stay in its data folder. You may delete that record at any time.");
    AddButton(dialog.panel, "ClosePrivacy", At(anchor::kBottom, 0, 135, 460, 150), theme::kGo, "OK", "check")
        .onClick.Listen(*privacy, &Cover::Close);
  }

  void ShowDebug(std::span<DebugPage* const> pages) override {
    // The screen is a toggle: asking for it while it is open closes it.
    if (debug) return debug->Close();
    debug = AddCover<Cover>("Debug Screen");
    const Dialog dialog = Open(*debug, "Debug", {980, 0}, "DEBUG", theme::kQuiet);
    const float height =
        AddColumn(dialog.panel, "Pages", Filling(0, 0, -20), 0).Add<DebugPanel>().Build(pages);
    // The dialog is opened with no height, because only Build knows how much the pages take. Pages
    // of 1000 make it 1160 high.
    dialog.panel.Get<Widget>().size.y = height + 160;
    AddCloseButton(dialog.panel, "CloseDebug").onClick.Listen(*debug, &Cover::Close);
  }

  void ShowNotice(std::string_view text) override {
    if (!notices) {
      // Made once, at the first notice, and ordered one above the covers so that a notice shows
      // over them. Later notices join the same column.
      Object& screen = AddScreen(world, "Notice Screen", order::kSystem + 1);
      screen.KeepAcrossScenes();
      notices = AddColumn(screen, "Notices", At(anchor::kTop, 0, -520, 0, 0), 30);
    }
    Object& panel = AddPanel(*notices, "Notice Panel", Sized(980, 240));
    AddBadge(panel, "alert", At(anchor::kLeft, 110, 6, 130, 130), theme::kAlarm);
    AddParagraph(panel, "Notice", At(85, 6, 740, 190), std::string(text)).style.align = Align::Left;
    AddShow(panel, Entrance::FromTop);
    panel.Add<Notice>();
  }

 private:
  template <class T>
  T& AddCover(std::string name) {
    return AddScreen(world, std::move(name), order::kSystem).Add<T>();
  }

  static Dialog Open(Cover& cover, std::string name, Vec2 size, std::string title, Color color) {
    const Dialog dialog = AddDialog(cover.object(), std::move(name), size, std::move(title), color);
    dialog.root.SetActive(true);
    return dialog;
  }

  World& world;
  Ref<Cover> privacy;
  Ref<Cover> debug;
  Ref<Object> notices;
};

}  // namespace

std::unique_ptr<PublisherScreens> MakePublisherScreens(World& world) {
  return std::make_unique<WidgetScreens>(world);
}

}  // namespace lf
