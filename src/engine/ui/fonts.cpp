/*
 * Finds characters and icons in three typefaces and turns their outlines into distance fields.
 * `FindGlyph` and `FindIcon` give a face, an index and an advance; `Rasterise` takes the first
 * two, renders the outline at twice the field's resolution and averages the distances down. All
 * three reach FreeType through `FaceOf`, whose one `Library` opens a font when it is first asked
 * for and keeps it open.
 */
#include "engine/ui/fonts.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "engine/ui/distance_field.h"
#include "platform/game_data.h"
#include "platform/log.h"

namespace lf {
namespace {

/// Glyphs are rendered larger than their fields, which smooths the distances.
constexpr int kOversampling = 2;
constexpr int kPixelsPerEm = GlyphField::kTexelsPerEm * kOversampling;

struct Typeface {
  const char* name;
  /// A fontconfig pattern that only this face matches.
  const char* pattern;
  /// How high above its baseline it is centred on a line.
  float middle;
  /// How much its strokes are thickened, so that all three look equally heavy.
  float embolden;
};

// Indexed by the value of `Glyph::Face`, so the order here must match that of the enum.
constexpr std::array<Typeface, 3> kTypefaces{{
    {"League Spartan Black", "League Spartan:style=Black", 0.33f, 0},
    {"Smiley Sans", "Smiley Sans", 0.39f, 0.022f},
    {"Material Design Icons", "Material Design Icons", 0.375f, 0.012f},
}};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// A web font of the same name may stand beside the real one, and takes far longer to open.
std::string FindFontFile(FcConfig* config, const Typeface& typeface) {
  const Owned<FcPattern> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(typeface.pattern)),
                                 FcPatternDestroy);
  const Owned<FcObjectSet> wanted(FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
  const Owned<FcFontSet> found(FcFontList(config, pattern.get(), wanted.get()), FcFontSetDestroy);
  for (int i = 0; found && i < found->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    // Copied, because `file` points into the pattern, which is freed along with `found` on return.
    std::string path = reinterpret_cast<const char*>(file);
    if (path.ends_with(".ttf") || path.ends_with(".otf")) return path;
  }
  throw DataError(fmt::format("the font \"{}\" is not installed", typeface.name));
}

// Owns FreeType and the opened faces. The faces are not closed one by one, since
// `FT_Done_FreeType` discards them with the library.
class Library {
 public:
  Library() {
    if (FT_Init_FreeType(&library)) throw DataError("the font library cannot start");
  }
  ~Library() { FT_Done_FreeType(library); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  FT_Face Open(Glyph::Face which) {
    const auto slot = static_cast<size_t>(which);
    if (faces[slot]) return faces[slot];
    const std::string path = FindFontFile(config.get(), kTypefaces[slot]);
    if (FT_New_Face(library, path.c_str(), 0, &faces[slot])) {
      throw DataError(fmt::format("{}: the font cannot be read", path));
    }
    // A width of 0 means the same as the height, here 64 * 2 = 128 pixels per em.
    FT_Set_Pixel_Sizes(faces[slot], 0, kPixelsPerEm);
    return faces[slot];
  }

 private:
  Owned<FcConfig> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
  FT_Library library = nullptr;
  std::array<FT_Face, kTypefaces.size()> faces{};
};

FT_Face FaceOf(Glyph::Face which) {
  // Built on the first call. If its constructor throws, the next call tries again.
  static Library library;
  return library.Open(which);
}

std::optional<Glyph> GlyphAt(Glyph::Face which, FT_UInt index) {
  // FreeType gives index 0 for a character or a name that the face lacks.
  if (index == 0) return std::nullopt;
  FT_Face face = FaceOf(which);
  FT_Fixed advance = 0;
  // Unscaled, the advance is in font units: 600 in a face of 1000 units per em becomes 0.6.
  FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
  return Glyph{which, index, static_cast<float>(advance) / static_cast<float>(face->units_per_EM)};
}

}  // namespace

std::optional<Glyph> FindGlyph(char32_t character) {
  // Latin comes first, so it wins where both faces have the character, and the Chinese font is
  // opened only once Latin lacks one.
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
  // A miss is stored too, so an unknown name is searched for and warned about once.
  return known[name] = glyph;
}

GlyphField Rasterise(const Glyph& glyph) {
  constexpr float kUnitsPerPixel = 64;
  constexpr int kMargin = GlyphField::kSpread * kOversampling;
  const Typeface& typeface = kTypefaces[static_cast<size_t>(glyph.face)];
  FT_Face face = FaceOf(glyph.face);
  // The face has a single slot, which its next loaded glyph overwrites, so the bitmap must be used
  // up before then.
  FT_GlyphSlot slot = face->glyph;
  // A space loads well but has no outline points, and gives an empty field just as a failure does.
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING) || slot->outline.n_points == 0) return {};
  FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(typeface.embolden * kPixelsPerEm * kUnitsPerPixel));
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};

  const glm::ivec2 inked{slot->bitmap.width, slot->bitmap.rows};
  // Rounded up, so that whole texels hold the ink and both margins: 37 inked pixels need 37 + 48 =
  // 85, which gives 43 texels, or 86 pixels.
  const glm::ivec2 size = (inked + 2 * kMargin + kOversampling - 1) / kOversampling;
  const int width = size.x * kOversampling;
  std::vector<float> coverage(static_cast<size_t>(width) * size.y * kOversampling);
  for (int y = 0; y < inked.y; ++y) {
    for (int x = 0; x < inked.x; ++x) {
      const float ink = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
      coverage[(y + kMargin) * width + x + kMargin] = ink / 255;
    }
  }
  const std::vector<float> distances = DistancesInside(coverage, width);

  GlyphField field{size.x, size.y};
  // `bitmap_top` is measured up from the baseline and rows run down, so the full padded height is
  // taken off to reach the bottom: with a top of 90 and 70 texel rows, 90 + 24 - 140 = -26.
  field.corner = Vec2(slot->bitmap_left - kMargin, slot->bitmap_top + kMargin - size.y * kOversampling);
  // Emboldening grows the outline right and up from its origin, and taking off half of it centres
  // the glyph again.
  field.corner = field.corner / Vec2(kPixelsPerEm) - Vec2(0, typeface.middle) - typeface.embolden / 2;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const int first = (y * width + x) * kOversampling;
      // Averages the two by two pixels under one texel. These offsets and the 4 hold only while
      // `kOversampling` is 2.
      const float mean = (distances[first] + distances[first + 1] + distances[first + width] +
                          distances[first + width + 1]) /
                         4;
      // The edge lands at 0.5, stored as 128; 24 pixels inside gives 255 and 24 outside gives 0,
      // and what lies further is clamped.
      field.texels.push_back(static_cast<uint8_t>(std::lround(255 * Clamp01(0.5f + mean / (2 * kMargin)))));
    }
  }
  return field;
}

}  // namespace lf
