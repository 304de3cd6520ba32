/*
 * Tests the language manager's lookup, its stored choice and its loading of a table. Launch writes
 * the table and restarts the app, while the preferences survive, so successive launches in one
 * test act as successive starts on one device.
 */
#include "core/account/language_manager.h"
#include "core/net/version_manager.h"
#include "core_support/core_fixture.h"
#include "core_support/sample_lesson.h"

namespace lyrabee::Container {
namespace {

class LanguageTest : public test::CoreFixture {
 protected:
  /// Starts the app again on a table of `rows`.
  LanguageManager& Launch(const std::string& rows = R"({"Key": "hi", "Eng": "Hi {0}, {1}", "Kor": "안녕"})",
                          VersionState flavour = VersionState::GLOBAL) {
    test::WriteFiles(resources, {{"Language/Language_Data.json", "[" + rows + "]"}});
    Restart();
    // The flavour is set before LanguageManager is first used after the restart, since the
    // starting language depends on it.
    VersionManager::Instance().Ver = flavour;
    LanguageManager& language = LanguageManager::Instance();
    Step();
    return language;
  }
};

TEST_F(LanguageTest, LooksKeysUpAndFillsInValues) {
  const LanguageManager& language = Launch();
  EXPECT_EQ(language.GetText("hi \n"_key), "Hi {0}, {1}");
  // White space is dropped from the end of a key but not from its start.
  EXPECT_EQ(language.GetText(" hi"_key), "");
  EXPECT_EQ(language.GetText(" "_key), "");
  // A value is not expanded again: the {1} filled in for {0} stays as text.
  EXPECT_EQ(language.GetText("hi"_key, {"{1}", "Sam"}), "Hi {1}, Sam");
}

TEST_F(LanguageTest, AChoiceIsAnnouncedAndHoldsAtTheNextStart) {
  LanguageManager& language = Launch();
  EXPECT_EQ(Machine().preferences.GetInt("Language", -1), 0);
  language.OnLanguageChanged.Add(Note("changed"));
  language.SetLanguage(LanguageType::Kor);
  EXPECT_THAT(shell->calls, testing::ElementsAre("changed"));
  EXPECT_EQ(Launch().GetText("hi"_key), "안녕");

  Machine().preferences.SetInt("Language", 2);
  EXPECT_EQ(Launch().CurLanguage, LanguageType::Eng);
  EXPECT_EQ(Launch("", VersionState::DOMESTIC).CurLanguage, LanguageType::Kor);
  EXPECT_EQ(Machine().preferences.GetInt("Language"), 1);
}

TEST_F(LanguageTest, ARepeatedKeyEndsTheLoading) {
  LanguageManager& language = Launch(R"({"Key": "a", "Eng": "A", "Kor": "가"}, {"Key": "a", "Eng": "again"},
                                        {"Key": "b", "Eng": "B"})");
  // The first row's English stays and "b" is never reached. The Korean of "a" is not there either,
  // though it stands before the repeated key.
  EXPECT_EQ(language.GetText("a"_key) + language.GetText("b"_key), "A");
  language.CurLanguage = LanguageType::Kor;
  EXPECT_EQ(language.GetText("a"_key), "");
}

}  // namespace
}  // namespace lyrabee::Container
