/*
 * Tests the small helpers that other code builds on: transforms, text parsing, JSON and files.
 * Most cases sit at the edge of what a helper accepts, such as broken bytes, numbers out of range
 * or paths that climb out of their folder.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/geometry.h"
#include "base/json.h"
#include "base/text.h"
#include "support/temp_dir.h"

namespace lyrabee {
namespace {

using testing::ElementsAre;

TEST(Affine, InverseUndoesATurnedAndScaledTransform) {
  // The rightmost transform applies first: (1, 1) is scaled to (2, 3), turned to (-3, 2) and moved
  // to (7, -2).
  const Affine transform = Affine::Translation({10, -4}) * Affine::Rotation(90) * Affine::Scaling({2, 3});
  EXPECT_LT(Distance(transform.Apply({1, 1}), {7, -2}), 1e-4);
  EXPECT_LT(Distance(transform.Inverse().Apply({7, -2}), {1, 1}), 1e-4);
}

TEST(Text, NumbersMustBeWholeTextsWithADecimalPoint) {
  EXPECT_EQ(text::ParseInt(" -12 "), -12);
  EXPECT_EQ(text::ParseNumber("0.85"), 0.85);
  // The last number does not fit in an int, and "1.5" is refused, not cut to 1.
  for (const char* bad : {"", "12px", "1.5", "99999999999"}) EXPECT_FALSE(text::ParseInt(bad)) << bad;
  for (const char* bad : {"0,85", "nan", "inf"}) EXPECT_FALSE(text::ParseNumber(bad)) << bad;
}

TEST(Text, CodePointsSurviveARoundTripAndBrokenBytesAreReplaced) {
  EXPECT_EQ(text::ToCodePoints("aé한🐝").size(), 4);
  EXPECT_EQ(text::FromCodePoints(text::ToCodePoints("aé한🐝")), "aé한🐝");
  // ED 95 begins a three-byte character that z cuts short. The two bytes become one replacement
  // mark, z is kept, and FF gets a mark of its own.
  EXPECT_EQ(text::ToCodePoints("\xED\x95z\xFF"), U"\uFFFDz\uFFFD");
}

TEST(Text, KoreanIsFoundInSyllablesAndInLettersOnTheirOwn) {
  // The last is the final syllable of the Unicode block, where a range check could be off by one.
  for (const char* korean : {"E-mail 인증", "ㄱ", "\u1100", "힣"})
    EXPECT_TRUE(text::HasHangul(korean)) << korean;
  for (const char* other : {"", "Check e-mail", "aé🐝", "日本"})
    EXPECT_FALSE(text::HasHangul(other)) << other;
}

TEST(Json, KeepsKeyOrderAndReadsWrongTypesAsFallbacks) {
  const std::string source = R"({"z":1,"a":[true,null,"x",2.5],"big":1e+300})";
  const Json json = Json::Parse(source).value();
  EXPECT_EQ(json.Dump(), source);
  // A fraction is cut to 2, but 1e300 fits no int and gives the fallback. Looking inside a number
  // yields an empty value, so chains of lookups need no checks.
  EXPECT_EQ(json["a"].At(3).AsInt(), 2);
  EXPECT_EQ(json["big"].AsInt(-1), -1);
  EXPECT_EQ(json["z"]["deeper"].At(7).AsString(), "");
}

TEST(Json, RefusesBrokenAndBottomlessTexts) {
  EXPECT_FALSE(Json::Parse(R"({"a":)"));
  // The brackets balance, so it is the depth that is refused; parsing by recursion without a limit
  // could exhaust the stack.
  EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
  const test::TempDir dir;
  ASSERT_TRUE(files::Write(dir / "book/page", "old"));
  // "book" is already a folder, so the write must fail, keep the page inside and leave no partial
  // file beside it.
  EXPECT_FALSE(files::Write(dir / "book", "a folder is in the way"));
  EXPECT_EQ(files::Read(dir / "book/page"), "old");
  EXPECT_THAT(files::ListFiles(dir.Path()), ElementsAre());
  EXPECT_FALSE(files::Read(dir / "book"));
}

TEST(Files, KnowsWhichPathsLeaveTheirFolder) {
  for (const char* inside : {"a.png", "a/../b", "a..b/c"}) EXPECT_TRUE(files::StaysInside(inside)) << inside;
  // "a/../../b" climbs one level above its start, while "a/../b" above just returns to it. Paths
  // that name the folder itself are refused too.
  for (const char* outside : {"", ".", "..", "../a", "a/../../b", "/etc"}) {
    EXPECT_FALSE(files::StaysInside(outside)) << outside;
  }
}

}  // namespace
}  // namespace lyrabee
