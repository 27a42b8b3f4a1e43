#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>
#include <memory>
#include <span>
#include <string>

#include "platform/frame_pacing.h"
#include "platform/input.h"

namespace lf {

struct WindowOptions {
  glm::ivec2 size = Input::kDefaultScreenSize;
  /// Draws into memory, and needs no display.
  bool offscreen = false;
  std::string title = "Lightfinger";
};

/// A surface with an OpenGL ES 3 context, current while it lives. Its default framebuffer has depth and
/// stencil, and is multisampled except on a software rasteriser.
class Window {
 public:
  /// Throws `PlatformError` if there is no display or no OpenGL ES 3.
  explicit Window(const WindowOptions& options);
  ~Window();

  glm::ivec2 PixelSize() const;
  /// A square picture, top row first, four bytes a pixel.
  void SetIcon(int side, std::span<const uint8_t> rgba);

  /// Hands what has happened to `input`. While minimised it sleeps until something does.
  void Poll(Input& input);
  bool Closed() const { return closed; }
  bool Minimised() const { return minimised; }
  bool Focused() const { return focused; }

  /// Shows what was drawn, and sleeps so as not to outrun `frameRate`. Returns the seconds since the last.
  /// On a software rasteriser a frame that comes late is left to the rasteriser, which goes on drawing it
  /// while the next frame is stepped; `ShowPending` shows it once the next is about to be drawn.
  float Present(int frameRate);
  /// Shows the frame that `Present` left drawing, if there is one. Whatever draws calls it first.
  void ShowPending();
  /// Whether `Present` left a frame drawing.
  bool FramePending() const { return pending; }
  /// As the frame rate of a benchmark, which steps each frame as soon as the last is drawn.
  static constexpr int kUnpaced = std::numeric_limits<int>::max();

 private:
  struct Surface;

  std::unique_ptr<Surface> surface;
  bool closed = false;
  bool minimised = false;
  bool focused = true;
  bool pending = false;
  FramePacing pacing;
};

/// Shows a small window with `text` and a button that closes it, and waits for that. Nothing where
/// there is no display.
void ShowMessage(const char* text);

}  // namespace lf
