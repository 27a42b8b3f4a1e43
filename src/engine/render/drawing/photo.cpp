/*
 * Draws a staged world into an offscreen framebuffer and reads it back as a bitmap. The world is
 * built and readied first; only then is the GL state noted, the film bound and the world painted,
 * and the pixels are read while the film is still bound. The locals unwind in reverse, which the
 * code relies on: painter and film go before the kept state is put back, and the studio goes last.
 */
#include "engine/render/drawing/photo.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>

#include "engine/animation/animation.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/drawing/world_painter.h"
#include "engine/render/graphics.h"

namespace lf::drawing {
namespace {

GLint Current(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

GLuint Bound(GLenum name) { return static_cast<GLuint>(Current(name)); }

// The polygon offsets are floats, and reading them as integers would round their fractions away.
GLfloat Real(GLenum name) {
  GLfloat value = 0;
  glGetFloatv(name, &value);
  return value;
}

/// A photo may be due in the middle of a frame; this puts back what drawing a world changes.
class KeptState {
 public:
  // The other members are read by their own initialisers, which run before this body. Only the
  // arrays that GL fills, or that need a loop, are left to it.
  KeptState() {
    glGetIntegerv(GL_VIEWPORT, viewport);
    for (size_t i = 0; i < kSwitches.size(); ++i) switches[i] = glIsEnabled(kSwitches[i]);
  }

  ~KeptState() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glUseProgram(program);
    glBindVertexArray(layout);
    // The array buffer's binding is not part of the vertex array, so it needs a line of its own.
    // The index buffer's is, and came back with the line above.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBlendFuncSeparate(blend[0], blend[1], blend[2], blend[3]);
    glDepthMask(writesDepth);
    glDepthFunc(depthFunction);
    glStencilFunc(stencilFunction, stencilReference, stencilMask);
    glStencilOp(stencil[0], stencil[1], stencil[2]);
    glPolygonOffset(offset[0], offset[1]);
    for (size_t i = 0; i < kSwitches.size(); ++i) (switches[i] ? glEnable : glDisable)(kSwitches[i]);
  }

 private:
  static constexpr std::array<GLenum, 6> kSwitches{GL_BLEND,        GL_CULL_FACE,    GL_DEPTH_TEST,
                                                   GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_POLYGON_OFFSET_FILL};

  GLuint framebuffer = Bound(GL_FRAMEBUFFER_BINDING);
  GLuint program = Bound(GL_CURRENT_PROGRAM);
  GLuint layout = Bound(GL_VERTEX_ARRAY_BINDING);
  GLuint vertices = Bound(GL_ARRAY_BUFFER_BINDING);
  GLenum blend[4] = {Bound(GL_BLEND_SRC_RGB), Bound(GL_BLEND_DST_RGB), Bound(GL_BLEND_SRC_ALPHA),
                     Bound(GL_BLEND_DST_ALPHA)};
  bool writesDepth = Current(GL_DEPTH_WRITEMASK) != 0;
  GLenum depthFunction = Bound(GL_DEPTH_FUNC);
  GLenum stencilFunction = Bound(GL_STENCIL_FUNC);
  GLint stencilReference = Current(GL_STENCIL_REF);
  GLuint stencilMask = Bound(GL_STENCIL_VALUE_MASK);
  GLenum stencil[3] = {Bound(GL_STENCIL_FAIL), Bound(GL_STENCIL_PASS_DEPTH_FAIL),
                       Bound(GL_STENCIL_PASS_DEPTH_PASS)};
  GLfloat offset[2] = {Real(GL_POLYGON_OFFSET_FACTOR), Real(GL_POLYGON_OFFSET_UNITS)};
  GLint viewport[4] = {};
  std::array<bool, kSwitches.size()> switches{};
};

/// A framebuffer with depth, which is bound as it is made.
class Film {
 public:
  explicit Film(glm::ivec2 size) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(2, layers);
    const auto attach = [size](GLuint layer, GLenum format, GLenum attachment) {
      glBindRenderbuffer(GL_RENDERBUFFER, layer);
      glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, layer);
    };
    attach(layers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(layers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  }

  ~Film() {
    // Deleting the bound framebuffer binds 0 in its place. The caller's returns only when the
    // `KeptState`, made earlier, is destroyed after this.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(2, layers);
  }

 private:
  GLuint framebuffer = 0;
  GLuint layers[2] = {};
};

/// A world that is only looked at, with the systems that scenery and actors ask for as they wake.
struct Studio {
  Studio() {
    world.Provide(physics);
    world.Provide(navigation);
    world.Provide(animation);
    world.Provide(graphics);
  }
  // This body runs before any member is destroyed, so the world is emptied while the systems it
  // was given still exist. `world` is also declared last, and so is destroyed before them.
  ~Studio() { world.Clear(); }

  Physics physics;
  Navigation navigation;
  Animation animation;
  Graphics graphics;
  World world{0};
};

}  // namespace

Bitmap ReadFramebuffer(glm::ivec2 size) {
  Bitmap picture(size.x, size.y);
  uint8_t* bytes = picture.Bytes().data();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
  const auto row = [&](int y) { return bytes + static_cast<ptrdiff_t>(y) * size.x * 4; };
  // GL hands over the bottom row first, so rows are swapped about the middle. Of 5 rows, 0 and 1
  // change places with 4 and 3, and row 2 stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  return picture;
}

Bitmap TakePhoto(Gpu& gpu, glm::ivec2 size, const Texture::Stage& stage) {
  // At twice the size, for smooth edges.
  const glm::ivec2 filmSize = size * 2;
  Studio studio;
  // Set before the stage runs, so that whatever reads it there finds the film's size and not the
  // photo's.
  studio.graphics.screenSize = filmSize;
  studio.world.Wire([&] { stage(studio.world); });
  studio.world.StartPending();
  studio.animation.Advance(0, 0);
  studio.graphics.MoveCameras();

  // Must be made before the film, which binds its own framebuffer: noted any later, that one would
  // be taken for the caller's.
  const KeptState kept;
  const Film film(filmSize);
  WorldPainter painter(gpu);
  painter.Draw(studio.world);
  // A photo of 100 by 80 is read at 200 by 160 and then halved. The result is made before the
  // locals above are destroyed, so the film is still there to read.
  return ReadFramebuffer(filmSize).Halved();
}

}  // namespace lf::drawing
