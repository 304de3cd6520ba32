/*
 * Checks the real texts of the source tree for faults and absent keys, then feeds the same two
 * functions a small tree with known faults and compares every message. The second test shows that
 * the checks behind the first one do report something.
 */
#include "merge_texts/text_table.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/temp_dir.h"

namespace lyrabee::texts {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(LanguageTable, IsCompleteInBothLanguages) {
  const Table table = ReadTable(LYRABEE_SOURCE_DIR "/assets");
  ASSERT_FALSE(table.rows.empty());
  EXPECT_THAT(table.faults, IsEmpty());
  EXPECT_THAT(FindAbsentKeys(table, LYRABEE_SOURCE_DIR "/src"), IsEmpty());
}

TEST(LanguageTable, TheCheckNamesEachFaultWithItsPlace) {
  const test::TempDir dir;
  // "half" lacks only its Korean; neither side has a placeholder, so it yields one fault and not
  // two.
  ASSERT_TRUE(files::Write(dir / "a/texts.toml",
                           "fine = {en = 'Hi {0}', ko = '{0} 안녕'}\nhalf = {en = 'Hi'}\n"
                           "mixed = {en = 'E-mail 인증', ko = '이메일 인증'}"));
  ASSERT_TRUE(
      files::Write(dir / "b/texts.toml", "fine = {en = 'x', ko = 'y'}\nhole = {en = '{0}', ko = 'y'}"));
  // Defining a table twice is a parse error, reported at the second line.
  ASSERT_TRUE(files::Write(dir / "c/texts.toml", "[twice]\n[twice]"));
  ASSERT_TRUE(files::Write(dir / "src/deep/x.cpp", "\nShow(\"a\", ok ? \"fine\"_key : \"lost\"_key);"));

  const Table table = ReadTable(dir.Path());
  // The order matters here: folder by folder, and by line within each. Substrings are matched
  // because each path begins with the temporary folder.
  EXPECT_THAT(table.faults, ElementsAre(HasSubstr("a/texts.toml:2: \"half\" has no Korean text"),
                                        HasSubstr("a/texts.toml:3: \"mixed\" has Korean in its English text"),
                                        HasSubstr("b/texts.toml:1: \"fine\" is already at"),
                                        HasSubstr("b/texts.toml:2: \"hole\" has other placeholders"),
                                        HasSubstr("c/texts.toml:2: ")));
  EXPECT_THAT(FindAbsentKeys(table, dir / "src"), ElementsAre(HasSubstr("x.cpp:2: \"lost\" has no text")));
}

}  // namespace
}  // namespace lyrabee::texts
