/*
 * Breaks a sound lesson in one place at a time and checks that CheckLessons reports the right line
 * and reason. The lesson text is kLessonSource, written into a temporary TestCourse. FaultsOf then
 * loads that folder as a new Course and joins the faults into one text, a fault to a line. Other
 * tests look at a lesson's neighbours, at two sounds that share a letter, and at the sample
 * course.
 */
#include "authoring/lesson/check.h"

#include <gmock/gmock.h>

#include "authoring/test_course.h"
#include "base/text.h"

namespace lyrabee::authoring {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;

// The Course is built anew on each call, so it sees whatever the test has written to the folder
// since the last one.
std::string FaultsOf(const TestCourse& course, LessonId id = kTestLesson) {
  return text::Join(CheckLessons(Course(course.Folder()), {id}), "\n");
}

TEST(Check, NamesTheFileLineAndReasonOfEachFault) {
  struct Case {
    const char* sound;
    const char* faulty;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"tune = ", "tune == ", 24, ""},
      {"title = \"Pack", "titel = \"Pack", 1, "'titel' means nothing"},
      {"ae g", "ae gg", 2, "no phone 'gg'"},
      {", \"fl[ag] triangular-flag\"", "", 3, "words: there are 4"},
      {"b[ag] handbag", "b[ag] hand-bag", 4, "no picture 'hand-bag'"},
      {"b[ag] handbag", "bag handbag", 4, "highlights"},
      {"b[ag] handbag", "[bag] handbag", 4, "highlights"},
      {"b[ag] handbag", "b[a][g] handbag", 4, "highlights"},
      {"b[ag] handbag", "c[ag]e handbag", 4, "said \"k ey jh\""},
      {"b[ag] handbag", "Fl[ag] handbag", 4, "lower-case"},
      {"b[ag] handbag", "fl[ag] handbag", 4, "twice"},
      {"b[ag] handbag", "zr[ag] handbag", 4, "'zrag' is not in the scorer's dictionary"},
      {"My cap is blue.", "My cap.", 5, "tiles: there are 2"},
      {"My cap is blue.", "My cap fell.", 5, "3 tiles too"},
      {"My cap is blue.", "My hat is blue.", 5, "none of the lesson's words"},
      {"My cap is blue.", "My cap / is / / blue.", 5, "empty"},
      {"My cap is blue.", "My / cap / is / wonderfully blue.", 5, "does not fit"},
      {"My cap is blue.", "Clap and and clap.", 5, "more than one right order"},
      {"My cap is blue.", "Flags, / alligators, / caterpillars, / elevators, / radios.", 5, "takes"},
      {"@ park:", "@ fair:", 14, "no backdrop 'fair'"},
      {"cat sway 70", "cat wave 70", 14, "'wave' means nothing for cat"},
      {"cat sway 70", "cat sway", 14, "no place"},
      {"@ farm: gran cheer 30, cat 70\n", "", 8, "pages: there are 2"},
      {"30, cat 70", "30", 19, "Cat speaks but is not on the page"},
      {"Gran: We are", "Tom: We are", 18, "'Tom' is neither"},
      {"Gran: We are", "We are", 18, "every line has a speaker"},
      {"We are home.", "We $are$ home.", 18, "dictionary"},
      {"We are home.", "Home now.", 18, "words in the line: there are 2"},
      {" | 집에 왔구나.", "", 18, "Korean"},
      {"Cat: Time for a nap. | 낮잠 잘 시간이에요.\n", "", 8, "story lines: there are 5"},
      {"riddle", "fiddle", 24, "no tune 'fiddle'"},
      {"Rock Hip", "Rock Hiphop", 25, "'Hiphop' is no genre"},
      {"Rock Hip", "Rock", 23, "genres: there are 2"},
      {"Find the flag!", "Flag!", 30, "syllables in the line: there are 1"},
      {"Find the flag!", "Find the_flag now!", 30, "dictionary"},
      {"Find the flag!", "Find /sh/ flag!", 30, "not a sound of this lesson"},
      {"Find the flag!\n", "", 23, "lines of lyrics: there are 5"},
      {"/ap/, /ap/, cap, put on your cap,\n/A/ and /P/ are in the map.\n/ag/, /ag/, bag,",
       "Cap, cap, cap, put on your cap,\n/A/ and /P/ are in the map.\nBag, bag, bag,", 23, "never sings"},
  };
  const TestCourse course;
  // The unbroken lesson must pass first, or a case below could match a fault that was there before
  // its change.
  ASSERT_EQ(FaultsOf(course), "");
  for (const auto& [sound, faulty, line, reason] : cases) {
    // Each case starts again from the sound text and overwrites the same file, so faults do not
    // add up from case to case.
    course.Write(kTestLesson, text::ReplaceAll(kLessonSource, sound, faulty));
    // The reason is used as a regular expression, and [^\n]* keeps it within the same fault as the
    // line number.
    EXPECT_THAT(FaultsOf(course), ContainsRegex(fmt::format("/step2/03.toml:{}: [^\n]*{}", line, reason)))
        << faulty;
  }
}

TEST(Check, JudgesALessonByItsPlaceInTheCourse) {
  const TestCourse course;
  // Lesson 26 of step 1 counts as the one before lesson 1 of step 2, so using the same text for
  // both repeats its words. The three genres that suffice for lesson 3 are too few for lesson 1.
  course.Write({1, 26}, kLessonSource);
  course.Write({2, 1}, kLessonSource);
  EXPECT_THAT(FaultsOf(course, {2, 1}), HasSubstr("01.toml:3: 'cap' is a word of the lesson before"));
  EXPECT_THAT(FaultsOf(course, {2, 1}), HasSubstr("genres: there are 3, and there must be 8"));
}

TEST(Check, TellsTwoSoundsOfOneLetterApartByEar) {
  // Both sounds are spelled "i", so spelling cannot tell them apart and the phones must. The
  // lesson's own entry in `said` gives "wind" the phone ay, which makes it sound 1.
  const Lesson lesson{.sounds = {{"i", {"ih"}}, {"i", {"ay"}}}, .said = {{"wind", {"w", "ay", "n", "d"}}}};
  EXPECT_EQ(PhonemeLabel(lesson), "i/");
  EXPECT_EQ(SoundOf({.spelling = "insect", .marked = "[i]nsect"}, lesson), 0U);
  EXPECT_EQ(SoundOf({.spelling = "ice", .marked = "[i]ce"}, lesson), 1U);
  EXPECT_EQ(SoundOf({.spelling = "wind", .marked = "w[i]nd"}, lesson), 1U);
}

TEST(SampleCourse, HasNoFaults) {
  const Course course(files::Resource("course"));
  EXPECT_THAT(CheckLessons(course, course.Lessons()), IsEmpty());
}

}  // namespace
}  // namespace lyrabee::authoring
