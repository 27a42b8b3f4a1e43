/*
 * Turns the widgets collected from the canvases into one vertex list and draws it in batches. Each
 * frame runs `Collect`, `Prepare` and `Draw` in that order: the first fills `frame`, the second
 * paints it into `list` and `atlas`, and the third sends new glyphs and vertices to GL. The glyph
 * sheet is a single-channel texture that mirrors the atlas.
 */
#include "engine/render/overlay_pass.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/graphics.h"

namespace lf {
namespace {

using Vertex = DrawList::Vertex;

std::string_view DefinesOf(DrawList::Shader shader) {
  if (shader == DrawList::Shader::Flat) return "FLAT";
  return shader == DrawList::Shader::Picture ? "PICTURE" : "";
}

}  // namespace

OverlayPass::OverlayPass(Gpu& gpu) : gpu(gpu) {
  glGenTextures(1, &sheet);
  glBindTexture(GL_TEXTURE_2D, sheet);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kWidth, GlyphAtlas::kHeight);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glBindVertexArray(vertexArray);
  // The buffer must be bound before the pointers are set, because the vertex array records it with
  // each attribute. `Draw` can then refill the same buffer without describing the layout again.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  // `local` and `uv` travel as one attribute.
  constexpr std::pair<int, size_t> kAttributes[] = {{2, offsetof(Vertex, position)},
                                                    {4, offsetof(Vertex, local)},
                                                    {4, offsetof(Vertex, color)},
                                                    {4, offsetof(Vertex, box)},
                                                    {3, offsetof(Vertex, edge)}};
  // Locations follow the order of the table: position is 0, `local` with `uv` 1, color 2, box 3
  // and edge 4. Reordering the rows renumbers the shader's inputs.
  GLuint location = 0;
  for (const auto& [floats, offset] : kAttributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  }
  glBindVertexArray(0);
}

// Needs the GL context to be current still.
OverlayPass::~OverlayPass() {
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteTextures(1, &sheet);
}

void OverlayPass::Collect(const std::vector<Shown>& shown) { frame.Collect(shown); }

void OverlayPass::Prepare() { PaintWidgets(frame, atlas, list); }

void OverlayPass::Draw(const World& world) {
  frame.KeepLayouts();
  const Vec2 screenSize = world.Service<Graphics>().screenSize;
  // `SendNewGlyphs` and the batches bind to whichever unit is active, so unit 0 is chosen first.
  glActiveTexture(GL_TEXTURE0);
  SendNewGlyphs();
  glEnable(GL_BLEND);
  // Colours are expected already multiplied by their alpha: half-transparent white arrives as 0.5,
  // and over a background of 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex)),
               list.vertices.data(), GL_STREAM_DRAW);

  // Blending depends on order, so batches are drawn as listed, later ones over earlier ones.
  for (const DrawList::Batch& batch : list.batches) {
    const GLuint program = gpu.Program("overlay", DefinesOf(batch.shader));
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screenSize"), screenSize.x, screenSize.y);
    if (batch.texture) {
      gpu.Bind(*batch.texture);
    } else {
      // Bound again for each such batch, as one before it may have used its own texture.
      glBindTexture(GL_TEXTURE_2D, sheet);
    }
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    gpu.stats.triangles += batch.count / 3;
    ++gpu.stats.drawCalls;
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

void OverlayPass::SendNewGlyphs() {
  glBindTexture(GL_TEXTURE_2D, sheet);
  // Rows are one byte a texel and tightly packed. With GL's default alignment of 4, a glyph 13
  // wide would be read as if its rows were 16 bytes long, and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const auto& [x, y, field] : atlas.TakeArrivals()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, field.width, field.height, GL_RED, GL_UNSIGNED_BYTE,
                    field.texels.data());
  }
}

}  // namespace lf
