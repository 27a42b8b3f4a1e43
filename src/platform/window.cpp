#include "platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "platform/cores.h"
#include "platform/platform_error.h"

namespace lf {
namespace {

constexpr int kSamples = 4;
constexpr glm::ivec2 kSmallestSize{180, 320};
/// Of the desktop's height, leaving room for the title bar.
constexpr float kTallestShare = 0.94f;
/// Sleeping ends this early, so that a display's own beat sets the pace where it has one.
constexpr double kVsyncSlack = 0.002;

bool IsSoftwareRasteriser() {
  constexpr unsigned kRendererName = 0x1F01;
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* found = getString ? getString(kRendererName) : nullptr;
  const std::string_view name = found ? found : "";
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_F1:
      return Key::F1;
    default:
      return std::nullopt;
  }
}

/// The usual size shrinks to fit a low desktop; one that the player asked for is kept.
glm::ivec2 FittedSize(const WindowOptions& options) {
  SDL_Rect desktop;
  if (options.offscreen || options.size != Input::kDefaultScreenSize ||
      SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.h >= options.size.y) {
    return options.size;
  }
  return glm::vec2(options.size) *
         (kTallestShare * static_cast<float>(desktop.h) / static_cast<float>(options.size.y));
}

/// The rasteriser draws on the cores that the game's own threads leave it. A player's own choice of
/// threads stands.
void LeaveCoresForTheGame() {
  if (const unsigned threads = Cores().rasteriserThreads; threads > 0)
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

/// Keeps SDL's video running.
struct Video {
  explicit Video(bool offscreen) {
    LeaveCoresForTheGame();
    // Ctrl+C simply ends the process: the save is whole at every moment.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // With no display SDL falls back to drivers that show nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    const bool unseen = (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (started && !unseen) return;
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw PlatformError("cannot open a window: there is no display");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

struct Window::Surface {
  explicit Surface(const WindowOptions& options) : video(options.offscreen) {
    const bool opened = Open(options, 0);
    // Only a context can tell what draws it.
    software = opened && IsSoftwareRasteriser();
    if (software) {
      flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
      finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
      return;
    }
    if (opened && (Open(options, kSamples) || Open(options, 0))) return;
    throw PlatformError(fmt::format("cannot draw: OpenGL ES 3 is not available ({})", SDL_GetError()));
  }

  bool Open(const WindowOptions& options, int samples) {
    context.reset();
    window.reset();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    const glm::ivec2 size = FittedSize(options);
    window.reset(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    return context != nullptr;
  }

  /// Waits for the frame to be drawn, as a swap into memory need not, and shows it.
  void Show() const {
    if (software) finish();
    SDL_GL_SwapWindow(window.get());
  }

  Video video;
  bool software = false;
  void (*flush)() = nullptr;
  void (*finish)() = nullptr;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  bool vsync = false;
  bool pressed = false;
};

Window::Window(const WindowOptions& options) : surface(std::make_unique<Surface>(options)) {
  if (options.offscreen) return;
  SDL_SetWindowMinimumSize(surface->window.get(), kSmallestSize.x, kSmallestSize.y);
  SDL_ShowWindow(surface->window.get());
  surface->vsync = SDL_GL_SetSwapInterval(1) == 0;
}

Window::~Window() = default;

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(surface->window.get(), &size.x, &size.y);
  return size;
}

void Window::SetIcon(int side, std::span<const uint8_t> rgba) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), side, side, 32,
                                                         side * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(surface->window.get(), icon);
  SDL_FreeSurface(icon);
}

void Window::Poll(Input& input) {
  if (minimised) SDL_WaitEvent(nullptr);

  const auto touch = [&](int x, int y) {
    glm::ivec2 points;
    SDL_GetWindowSize(surface->window.get(), &points.x, &points.y);
    input.Touch(glm::vec2(x, points.y - y) * glm::vec2(PixelSize()) / glm::vec2(points));
    surface->pressed = true;
  };
  const auto lift = [&] {
    input.Lift();
    surface->pressed = false;
  };

  // SDL reports the first finger on a touch screen as the left mouse button.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        closed = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) touch(event.button.x, event.button.y);
        break;
      case SDL_MOUSEMOTION:
        if (surface->pressed) touch(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) lift();
        break;
      case SDL_KEYDOWN:
        if (const auto key = KeyOf(event.key.keysym.sym);
            key && (!event.key.repeat || key == Key::Backspace)) {
          input.PressKey(*key);
        }
        break;
      case SDL_TEXTINPUT:
        input.Type(event.text.text);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused = surface->pressed = false;
        break;
      default:
        break;
    }
  }
  minimised = (SDL_GetWindowFlags(surface->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
  input.SetScreen(PixelSize());
}

float Window::Present(int frameRate) {
  // A GPU draws a frame while the game steps the next. A software rasteriser draws on the cores, and the
  // swap waits for it to end: a frame that comes late is only flushed, so that it is drawn while the game
  // steps the next, and it is shown when that one is about to be drawn.
  if (surface->software && pacing.Late(frameRate)) {
    surface->flush();
    pending = true;
  } else {
    surface->Show();
  }
  return pacing.Wait(frameRate, surface->vsync ? kVsyncSlack : 0);
}

void Window::ShowPending() {
  if (std::exchange(pending, false)) surface->Show();
}

void ShowMessage(const char* text) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Lightfinger", text, nullptr);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace lf
