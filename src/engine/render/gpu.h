#pragma once

#include <memory>
#include <string_view>

#include "engine/render/texture.h"

namespace lf {

struct DrawStats {
  int triangles = 0;
  int drawCalls = 0;
};

/// What the drawing code under engine/render shares of one GL context, which must outlive it.
class Gpu {
 public:
  /// Of the frame being drawn. Whoever makes a draw call counts it here.
  DrawStats stats;

  Gpu();
  ~Gpu();

  /// The GL name of the program made of data/shaders/`name`.vert and .frag, compiled on first use.
  /// Both get the version line, high precision, and a `#define` for each word of `defines`.
  /// Throws `DataError` if they are missing or do not compile.
  unsigned Program(std::string_view name, std::string_view defines = {});

  /// Paints and sends the texture if that is due, and binds it. It must be owned by a `shared_ptr`.
  /// Shaders read it with alpha multiplied in, and with v = 0 at its top row.
  void Bind(const Texture& texture, int unit = 0);
  /// Whether `Bind` would send the texture's pixels.
  bool WouldSend(const Texture& texture) const;

  /// Frees the textures that nobody holds any more, and the shader compiler if it has run since the
  /// last sweep.
  void Sweep();

 private:
  struct State;

  std::unique_ptr<State> state;
};

}  // namespace lf
