/*
 * Keeps each material's properties in a short list searched by id, an id being the place of its
 * name in one table shared by the whole program. The typed setters pass through `Set` and the
 * typed getters through `Get`, so versions and mismatched types are each dealt with in one place.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <string>

namespace lf {

PropertyId::PropertyId(std::string_view name) {
  static std::vector<std::string> names;
  index = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
  // A new name is "found" at the end, so its index is the table's length until this adds it: the
  // first gets 0, the next 1.
  if (index == std::ssize(names)) names.emplace_back(name);
}

uint64_t Material::NextVersion() {
  static uint64_t last = 0;
  return ++last;
}

void Material::Set(PropertyId id, Value value) {
  const auto held = std::find_if(properties.begin(), properties.end(),
                                 [id](const auto& entry) { return entry.first == id; });
  if (held == properties.end()) {
    properties.emplace_back(id, std::move(value));
  } else if (held->second == value) {
    // Writing the same value again keeps the version, so whoever compares versions sees no change.
    return;
  } else {
    held->second = std::move(value);
  }
  version = NextVersion();
}

template <class T>
T Material::Get(PropertyId id, T missing) const {
  for (const auto& [name, value] : properties) {
    // The type must match too: what `SetInt` stored reads as missing through `GetFloat`.
    if (name == id && std::holds_alternative<T>(value)) return std::get<T>(value);
  }
  return missing;
}

void Material::SetFloat(PropertyId id, float value) { Set(id, value); }
void Material::SetInt(PropertyId id, int value) { Set(id, value); }
void Material::SetColor(PropertyId id, Color value) { Set(id, value); }
void Material::SetTexture(PropertyId id, TexturePtr value) { Set(id, std::move(value)); }

float Material::GetFloat(PropertyId id) const { return Get(id, 0.0f); }
int Material::GetInt(PropertyId id) const { return Get(id, 0); }
Color Material::GetColor(PropertyId id, Color missing) const { return Get(id, missing); }
TexturePtr Material::GetTexture(PropertyId id) const { return Get(id, TexturePtr()); }

std::vector<const Texture*> Material::Textures() const {
  std::vector<const Texture*> textures;
  for (const auto& [name, value] : properties) {
    // A property may hold a null texture, which is left out.
    if (const TexturePtr* texture = std::get_if<TexturePtr>(&value); texture && *texture)
      textures.push_back(texture->get());
  }
  return textures;
}

MaterialPtr MakeMaterial(Color color, Shading shading, Blend blend, TexturePtr texture) {
  const auto material = std::make_shared<Material>(shading, blend);
  material->SetColor(kBaseColor, color);
  if (texture) material->SetTexture(kBaseMap, std::move(texture));
  return material;
}

const MaterialPtr& PlainMaterial() {
  static const MaterialPtr plain = std::make_shared<Material>();
  return plain;
}

}  // namespace lf
