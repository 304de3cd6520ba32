/*
 * Checks where laid-out text breaks, how its letter boxes line up and how whole-text regex
 * matching treats Unicode. Layouts are compared with each other or with simple ratios, so few
 * expectations depend on a font's exact measures.
 */
#include "platform/text_layout.h"

#include <gtest/gtest.h>

#include "platform/regex.h"

namespace lyrabee::platform {
namespace {

/// The text with a bar before each letter that starts a new line.
std::string Broken(const TextLayout& layout) {
  std::string text = layout.Text();
  const std::vector<LetterBox>& letters = layout.Letters();
  // Goes backwards so that an inserted bar does not shift the offsets still to be used. It stops
  // at letter 1, as letter 0 has no predecessor.
  for (std::size_t i = letters.size(); i-- > 1;) {
    if (letters[i].line != letters[i - 1].line) text.insert(letters[i].offset, "|");
  }
  return text;
}

TEST(TextLayout, BreaksLinesBetweenWordsInBothLanguages) {
  const std::pair<const char*, const char*> cases[] = {
      {"The cat sat down", "The cat sat |down"},
      {"a\nb", "a\n|b"},
      {"이름을 입력해주세요", "이름을 |입력해주세요"},
  };
  for (const auto& [text, expected] : cases) {
    const TextLayout layout(text, {.size = 50, .wrap_width = 300});
    EXPECT_EQ(Broken(layout), expected);
    EXPECT_LE(layout.Size().x, 300);
    // Two lines of 62.5 each, 1.25 times the size of 50.
    EXPECT_EQ(layout.Size().y, 125);
  }
  // With no space to break at, the word itself must be split.
  EXPECT_GT(TextLayout(std::string(40, 'w'), {.wrap_width = 300}).LineCount(), 1);
  EXPECT_EQ(TextLayout("", {}).LineCount(), 1);
}

TEST(TextLayout, AHighlightMovesNoLetterAndEachLetterHasItsOwnBox) {
  const TextStyle style{.font = Font::kLearning, .size = 100};
  const TextLayout plain("Wavy fish", style);
  const TextLayout marked({{"W", Color{1, 0, 0, 1}}, {"avy f"}, {"ish", Color{1, 0, 0, 1}}}, style);
  // Nine letters, the space included, though the spans divide "fish" between "f" and "i".
  ASSERT_EQ(marked.Letters().size(), 9);
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(marked.Letters()[i].box, plain.Letters()[i].box);
  // A ligature would be shared out evenly between "f" and "i".
  EXPECT_NEAR(plain.Letters()[6].box.width, TextLayout("i", style).Size().x, 1);
  EXPECT_NEAR(plain.Letters().back().box.Max().x, plain.Size().x, 0.1);
}

TEST(TextLayout, AlignsShortLinesAgainstTheLongest) {
  const auto gap = [](TextAlign align) { return TextLayout("i\nwwww", {.align = align}).Letters()[0].box.x; };
  EXPECT_EQ(gap(TextAlign::kLeft), 0);
  EXPECT_GT(gap(TextAlign::kCenter), 30);
  // Centring leaves half the spare width on the left, right alignment all of it.
  EXPECT_FLOAT_EQ(gap(TextAlign::kRight), 2 * gap(TextAlign::kCenter));
}

TEST(Regex, MatchesWholeTextsInAnyScript) {
  EXPECT_TRUE(MatchesWhole(R"((?=.*\d)\w+)", "한글é1"));
  // The count is of characters, not of UTF-8 bytes, of which there are six.
  EXPECT_TRUE(MatchesWhole("[가-힣]{2}", "한글"));
  EXPECT_FALSE(MatchesWhole("a|b", "ab"));
  // In many regex dialects "$" also matches before a final newline; here the newline must count.
  EXPECT_FALSE(MatchesWhole("^a$", "a\n"));
}

}  // namespace
}  // namespace lyrabee::platform
