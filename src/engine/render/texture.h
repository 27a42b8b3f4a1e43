#pragma once

#include <functional>
#include <memory>

#include "engine/render/bitmap.h"

namespace lf {

class World;

enum class Wrap { Clamp, Repeat };

/// A picture for materials and widgets. It is painted when it is first drawn, so it costs nothing
/// in a run without drawing, and its pixels go once they have been sent: the painter paints them again
/// if they are wanted later, so it must paint the same picture every time. It may paint on another
/// thread beside other textures and meshes, so it reads only what it has captured.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  using Painter = std::function<void(Bitmap&)>;
  using Stage = std::function<void(World&)>;

  Texture(int width, int height, Painter painter, Wrap wrap = Wrap::Clamp, bool mipmaps = true);

  int Width() const { return width; }
  int Height() const { return height; }

  /// Paints it if that is still due. A photo stays clear until it has been drawn.
  const Bitmap& Pixels() const;
  /// Whether `Pixels` would paint it now, away from any drawing.
  bool WaitsForPainter() const { return pixels.Width() == 0 && painter && !stage; }
  /// For a picture that changes, such as a sheet of glyphs: it is sent again before its next use, and
  /// its pixels are kept from then on.
  Bitmap& Edit();

 private:
  friend class Gpu;
  friend std::shared_ptr<const Texture> MakePhoto(int width, int height, Stage stage);

  /// Lets the pixels go if the painter can paint them again.
  void Forget() const;

  int width;
  int height;
  Wrap wrap;
  bool mipmaps;
  uint32_t version = 1;
  mutable Painter painter;
  mutable Stage stage;
  mutable Bitmap pixels;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// `painter` gets a clear bitmap of that size.
TexturePtr MakeTexture(int width, int height, Texture::Painter painter, Wrap wrap = Wrap::Clamp);

/// A picture of a scene that `stage` builds in a world of its own, which has no sound, widgets or
/// platform services. It is taken by that scene's `Camera`, whose background may be clear.
TexturePtr MakePhoto(int width, int height, Texture::Stage stage);

}  // namespace lf
