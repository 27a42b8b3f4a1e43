#include "engine/ui/fonts.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftmodapi.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "platform/game_data.h"
#include "platform/log.h"

namespace lf {
namespace {

struct Typeface {
  const char* name;
  /// A fontconfig pattern that only this face matches.
  const char* pattern;
  /// How high above its baseline it is centred on a line.
  float middle;
  /// How much its strokes are thickened, so that all three look equally heavy.
  float embolden;
};

constexpr std::array<Typeface, 3> kTypefaces{{
    {"League Spartan Black", "League Spartan:style=Black", 0.33f, 0},
    {"Smiley Sans", "Smiley Sans", 0.39f, 0.022f},
    {"Material Design Icons", "Material Design Icons", 0.375f, 0.012f},
}};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// A web font of the same name may stand beside the real one, and takes far longer to open.
std::string FindFontFile(const Typeface& typeface) {
  const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  const Owned<FcPattern> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(typeface.pattern)),
                                 FcPatternDestroy);
  const Owned<FcObjectSet> wanted(FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
  const Owned<FcFontSet> found(FcFontList(config.get(), pattern.get(), wanted.get()), FcFontSetDestroy);
  for (int i = 0; found && i < found->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    std::string path = reinterpret_cast<const char*>(file);
    if (path.ends_with(".ttf") || path.ends_with(".otf")) return path;
  }
  throw DataError(fmt::format("the font \"{}\" is not installed", typeface.name));
}

class Library {
 public:
  Library() {
    if (FT_Init_FreeType(&library)) throw DataError("the font library cannot start");
    const FT_Int spread = GlyphField::kSpread;
    FT_Property_Set(library, "bsdf", "spread", &spread);
  }
  ~Library() { FT_Done_FreeType(library); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  FT_Face Open(Glyph::Face which) {
    const auto slot = static_cast<size_t>(which);
    if (faces[slot]) return faces[slot];
    const std::string path = FindFontFile(kTypefaces[slot]);
    if (FT_New_Face(library, path.c_str(), 0, &faces[slot])) {
      throw DataError(fmt::format("{}: the font cannot be read", path));
    }
    FT_Set_Pixel_Sizes(faces[slot], 0, GlyphField::kTexelsPerEm);
    return faces[slot];
  }

 private:
  FT_Library library = nullptr;
  std::array<FT_Face, kTypefaces.size()> faces{};
};

FT_Face FaceOf(Glyph::Face which) {
  static Library library;
  return library.Open(which);
}

std::optional<Glyph> GlyphAt(Glyph::Face which, FT_UInt index) {
  if (index == 0) return std::nullopt;
  FT_Face face = FaceOf(which);
  FT_Fixed advance = 0;
  FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
  return Glyph{which, index, static_cast<float>(advance) / static_cast<float>(face->units_per_EM)};
}

}  // namespace

std::optional<Glyph> FindGlyph(char32_t character) {
  for (const Glyph::Face face : {Glyph::Face::Latin, Glyph::Face::Chinese}) {
    if (const auto glyph = GlyphAt(face, FT_Get_Char_Index(FaceOf(face), character))) return glyph;
  }
  return std::nullopt;
}

std::optional<Glyph> FindIcon(const std::string& name) {
  // FreeType compares the name with that of every glyph.
  static std::map<std::string, std::optional<Glyph>> known;
  if (const auto found = known.find(name); found != known.end()) return found->second;
  const Glyph::Face face = Glyph::Face::Icons;
  const auto glyph = GlyphAt(face, FT_Get_Name_Index(FaceOf(face), name.c_str()));
  if (!glyph) LogWarning("There is no icon \"{}\"", name);
  return known[name] = glyph;
}

GlyphField Rasterise(const Glyph& glyph) {
  constexpr float kEm = GlyphField::kTexelsPerEm;
  constexpr float kUnitsPerTexel = 64;
  const Typeface& typeface = kTypefaces[static_cast<size_t>(glyph.face)];
  FT_Face face = FaceOf(glyph.face);
  FT_GlyphSlot slot = face->glyph;
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING) || slot->outline.n_points == 0) return {};
  FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(typeface.embolden * kEm * kUnitsPerTexel));
  // Distances taken from a bitmap are quick, and right also where contours overlap.
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) return {};

  GlyphField field{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)};
  field.corner = Vec2(slot->bitmap_left, slot->bitmap_top - field.height) / kEm;
  field.corner -= Vec2(0, typeface.middle) + typeface.embolden / 2;
  for (ptrdiff_t row = 0; row < field.height; ++row) {
    std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, field.width,
                std::back_inserter(field.texels));
  }
  return field;
}

}  // namespace lf
