/*
 * Paints a texture's pixels on demand and drops them again while a painter remains to restore
 * them.
 */
#include "engine/render/texture.h"

#include <utility>

namespace lf {

Texture::Texture(int width, int height, Painter painter, Wrap wrap, bool mipmaps)
    : width(width), height(height), wrap(wrap), mipmaps(mipmaps), painter(std::move(painter)) {}

const Bitmap& Texture::Pixels() const {
  // A width of 0 marks pixels not yet made or forgotten.
  if (pixels.Width() == 0) {
    pixels = Bitmap(width, height);
    if (painter) painter(pixels);
  }
  return pixels;
}

Bitmap& Texture::Edit() {
  // Must come before the painter is dropped, or the edit would start from a blank picture. Without
  // a painter, `Forget` keeps the pixels.
  Pixels();
  painter = nullptr;
  ++version;
  return pixels;
}

void Texture::Forget() const {
  if (painter) pixels = Bitmap();
}

TexturePtr MakeTexture(int width, int height, Texture::Painter painter, Wrap wrap) {
  return std::make_shared<Texture>(width, height, std::move(painter), wrap);
}

TexturePtr MakePhoto(int width, int height, Texture::Stage stage) {
  const auto photo = std::make_shared<Texture>(width, height, nullptr);
  photo->stage = std::move(stage);
  return photo;
}

}  // namespace lf
