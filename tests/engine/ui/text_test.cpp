/*
 * Checks rich text in three steps: tagged UTF-8 becomes a list of letters with their own colour
 * and size, the letters are laid out in a box, and the glyphs they need are looked up. The first
 * two steps work on literal strings. The glyph check reads files from disk, so it needs the game
 * data folder with a "src" folder beside it.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"
#include "platform/game_data.h"

namespace lf {
namespace {

std::u32string CharactersOf(std::string_view text) {
  std::u32string characters;
  for (const Letter& letter : ParseRichText(text)) characters += letter.character;
  return characters;
}

TEST(RichText, DropsTagsAndKeepsWhatOnlyLooksLikeOne) {
  // A Y that follows a number turns into the yen sign, even with a space and a tag in between. In
  // "Y 5<color=green> Y" the first Y stays a letter and the second becomes ¥. Tags that do not
  // parse are kept as text, and the stray byte \xFF becomes U+FFFD.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"00:30<color=#F64A5F>s</color>", U"00:30s"},
      {"a</color></size>b<size=35>c", U"abc"},
      {"1 < 2 <color=red>-> 3", U"1 < 2 -> 3"},
      {"<b>x<color=#12><size=-4><", U"<b>x<color=#12><size=-4><"},
      {"Y 5<color=green> Y</color><color=green>YES", U"Y 5 ¥YES"},
      {"300Y", U"300¥"},
      {"帮\xFF", U"帮\uFFFD"}};
  for (const auto& [text, characters] : cases) EXPECT_TRUE(CharactersOf(text) == characters) << text;
}

TEST(RichText, TagsNestAndLastUntilClosed) {
  // The size is closed while the colour is still open, so d loses its size but keeps the blue that
  // c went back to.
  const auto letters = ParseRichText("<size=25><color=#0000FF>a<color=white>b</color>c</size>d");
  ASSERT_EQ(letters.size(), 4);
  EXPECT_EQ(letters[1].color, kWhite);
  EXPECT_EQ(letters[2].color, Rgb(0x0000FF));
  EXPECT_EQ(letters[2].size, 25);
  EXPECT_EQ(letters[3].color, Rgb(0x0000FF));
  EXPECT_EQ(letters[3].size, std::nullopt);
}

TEST(TextLayout, WrapsBeforeItShrinksAndAlwaysStaysInItsBox) {
  const std::string_view text = "Stand by a painting until a helper takes it";
  const TextBlock roomy = LayOutText(text, {.size = 50, .wrap = true}, {400, 400});
  EXPECT_GE(roomy.lines, 3);
  EXPECT_EQ(roomy.scale, 1);
  // The empty line between the two breaks counts as a line.
  EXPECT_EQ(LayOutText("one\n\nthree", {}, {900, 900}).lines, 3);

  for (const bool wrap : {false, true}) {
    const TextBlock tight = LayOutText(text, {.size = 50, .align = Align::Right, .wrap = wrap}, {400, 90});
    EXPECT_LT(tight.scale, 1);
    EXPECT_EQ(tight.lines > 1, wrap);
    for (const auto& placed : tight.glyphs) {
      // The box is centred on the origin, so 400 by 90 means x from -200 to 200 and y within 45.
      // An advance is for size 1 and has to be multiplied by the letter's size.
      EXPECT_GE(placed.pen.x, -200.01f);
      EXPECT_LE(placed.pen.x + placed.glyph.advance * placed.size, 200.01f);
      EXPECT_LT(std::abs(placed.pen.y), 45);
    }
  }
}

TEST(Fonts, HaveEveryCharacterThatTheSourcesAndTheDataHold) {
  const auto data = std::filesystem::canonical(GameDataFolder());
  std::set<char32_t> characters;
  for (const auto& folder : {data, data.parent_path() / "src"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (!std::set<std::string>{".cpp", ".h", ".json"}.contains(entry.path().extension())) continue;
      std::ifstream file(entry.path());
      for (std::string line; std::getline(file, line);) {
        const std::u32string decoded = DecodeUtf8(line);
        characters.insert(decoded.begin(), decoded.end());
      }
    }
  }
  // Shows that the scan really read text. With an empty set the loop below would pass without
  // checking a thing.
  ASSERT_TRUE(characters.contains(U'¥'));
  for (const char32_t character : characters) {
    EXPECT_TRUE(FindGlyph(character)) << "U+" << std::hex << static_cast<uint32_t>(character);
  }
  // Shows that a lookup can fail, without which the loop above would prove nothing.
  EXPECT_FALSE(FindGlyph(U'\U0001F600'));
}

}  // namespace
}  // namespace lf
