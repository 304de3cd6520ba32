/*
 * Runs the lyrabee-course program as a child process and checks its output and exit status, then
 * tests the Cached function that stores built files. The program's cases share one TestCourse with
 * a fault planted in lesson 2 of step 1. The cache test counts how often the maker runs and puts
 * that count into the content, so the text shows which run produced it.
 */
#include <gmock/gmock.h>

#include "authoring/cache.h"
#include "authoring/parallel.h"
#include "authoring/test_course.h"
#include "base/child_process.h"
#include "base/text.h"

namespace lyrabee::authoring {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(CourseProgram, TellsBadArgumentsFromFaultySources) {
  const TestCourse course;
  course.Write({1, 2}, text::ReplaceAll(kLessonSource, "riddle", "fiddle"));
  const std::string out = course.Folder() + "/out.zip";
  // Status 0 means success, 1 a fault in the sources and 2 bad arguments. "check 2" succeeds
  // because the faulty lesson is in step 1.
  const std::tuple<std::string, int, const char*> cases[] = {
      {"check 2", 0, "no faults"},
      {"build 1 2 --out " + out, 1, "02.toml:24: there is no tune"},
      {"build 4 1 --out " + out, 2, "STEP"},
      {"build 1 9 --out " + out, 2, "no such lesson"},
      {"build --out " + out, 2, "--all"},
      {"build 2 3", 2, "--out"},
      {"bake", 2, "bake"},
  };
  for (const auto& [arguments, status, line] : cases) {
    std::vector<std::string> command = WordsOf(arguments);
    command.insert(command.begin(),
                   {files::ProgramFolder() + "/lyrabee-course", "--course", course.Folder()});
    ChildProcess program(command,
                         {.environment = {{"LSAN_OPTIONS", "print_suppressions=0"}}, .capture_errors = true});
    constexpr std::chrono::minutes kPatience(2);
    std::vector<std::string> printed;
    while (const auto each = program.ReadLine(kPatience)) printed.push_back(*each);
    EXPECT_THAT(printed, ElementsAre(HasSubstr(line))) << arguments;
    EXPECT_EQ(program.Wait(kPatience), status) << arguments;
  }
  EXPECT_FALSE(files::IsFile(out));
}

TEST(Cache, MakesEachVersionOnceHoweverManyAsk) {
  const test::TempDir dir;
  std::atomic<int> made = 0;
  const auto get = [&](const std::string& source) {
    return ReadOrThrow(
        Cached(dir / "thing", source, ".txt", [&] { return source + std::to_string(++made); }));
  };
  // Eight jobs ask for the same version, but the maker runs once, so they all get "old1".
  RunAll(Jobs(8, [&] { EXPECT_EQ(get("old"), "old1"); }));
  EXPECT_THROW(Cached(dir / "thing", "new", ".txt", []() -> std::string { throw SourceError("faulty"); }),
               SourceError);
  // The maker that threw left nothing in the cache, so this one runs and is the second to count.
  // The old version is still there beside it.
  EXPECT_EQ(get("new"), "new2");
  EXPECT_EQ(get("old"), "old1");
}

}  // namespace
}  // namespace lyrabee::authoring
