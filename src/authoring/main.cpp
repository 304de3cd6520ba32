/*
 * Runs the command line that builds, checks and draws lessons and makes the app's sounds. Run
 * declares options that write into one Arguments object, and CLI11 calls the chosen command's
 * function from within parse, once the words are read. Build, Check and DrawSheet narrow the
 * course's list with Chosen, which refuses an empty result. Failures travel as exceptions back
 * through parse to Run, which prints them to stderr and turns them into an exit code.
 */
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "authoring/lesson/check.h"
#include "authoring/package/package.h"
#include "authoring/sounds/resources.h"
#include "authoring/story/contact_sheet.h"
#include "base/files.h"
#include "platform/folders.h"

namespace lyrabee::authoring {
namespace {

constexpr int kFailed = 1;
constexpr int kBadArgument = 2;

// Zero in step, lesson or last means not given, which cannot clash with a real number as they
// count from 1. The command callbacks hold a reference, so the object must outlive parse.
struct Arguments {
  std::string course = files::Resource("course");
  std::string cache = platform::Folders::OfUser().cache;
  std::string out;
  std::string source;
  int step = 0;
  int lesson = 0;
  int last = 0;
  bool all = false;
};

/// The lessons that the arguments pick: all of them, a step, one lesson or a run of lessons.
std::vector<LessonId> Chosen(const Course& course, const Arguments& arguments) {
  std::vector<LessonId> lessons = course.Lessons();
  std::erase_if(lessons, [&](LessonId id) {
    if (arguments.step != 0 && id.step != arguments.step) return true;
    // LESSON 3 alone leaves last at 0, and the larger of 0 and 3 keeps just lesson 3. With LAST 5
    // it keeps 3 to 5.
    return arguments.lesson != 0 &&
           (id.lesson < arguments.lesson || id.lesson > std::max(arguments.last, arguments.lesson));
  });
  // Callers rely on a list with something in it: Build takes lessons[0], and ShowProgress divides
  // by the total.
  if (lessons.empty()) throw CLI::ValidationError("LESSON", "the course has no such lesson");
  return lessons;
}

void ShowProgress(std::size_t done, std::size_t total) {
  constexpr std::size_t kWidth = 40;
  // 5 of 20 done draws 10 of 40 marks. The carriage return lets the next call write over the bar;
  // the last one ends the line.
  fmt::print(stderr, "\r[{:<{}}] {}/{}{}", std::string(done * kWidth / total, '#'), kWidth, done, total,
             done == total ? "\n" : "");
}

void Build(const Arguments& arguments) {
  // Equal means that both or neither was given. A STEP beside --all passes and limits the run to
  // that step.
  if (arguments.all == (arguments.lesson != 0))
    throw CLI::ValidationError("build", "give either STEP and LESSON, or --all");
  const Course course(arguments.course);
  const std::vector<LessonId> lessons = Chosen(course, arguments);
  if (!arguments.all) return WriteOrThrow(arguments.out, BuildPackage(course, lessons[0]));
  for (std::size_t i = 0; i < lessons.size(); ++i) {
    ShowProgress(i, lessons.size());
    WriteOrThrow(arguments.out + '/' + PackageName(lessons[i]), BuildPackage(course, lessons[i]));
  }
  ShowProgress(lessons.size(), lessons.size());
}

void Check(const Arguments& arguments) {
  const Course course(arguments.course);
  const std::vector<LessonId> lessons = Chosen(course, arguments);
  const std::vector<std::string> faults = CheckLessons(course, lessons);
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  if (!faults.empty())
    throw SourceError(fmt::format("{} of {} lessons have faults", faults.size(), lessons.size()));
  fmt::print("{} lessons checked, no faults\n", lessons.size());
}

void DrawSheet(const Arguments& arguments) {
  const Course course(arguments.course);
  WriteOrThrow(arguments.out, ContactSheet(course, Chosen(course, arguments)).EncodePng());
}

void PrintCached(const Arguments& arguments) {
  // Takes the numbers as they are, without Chosen, so AddCommands makes STEP and LESSON required
  // for this command.
  fmt::print("{}\n", CachedPackage(arguments.course, {arguments.step, arguments.lesson}, arguments.cache));
}

void MakeSounds(const Arguments& arguments) {
  WriteSounds(ReadRecipes(arguments.source, ReadTunes(arguments.course)), arguments.out, arguments.cache);
}

void MakeResources(const Arguments& arguments) {
  WriteResources(Course(arguments.course), arguments.source, arguments.out, arguments.cache);
}

void AddCommands(CLI::App& app, Arguments& arguments) {
  const auto command = [&](const char* name, const char* purpose, void (*run)(const Arguments&)) {
    return app.add_subcommand(name, purpose)->callback([&arguments, run] { run(arguments); });
  };
  const auto takes_lesson = [&](CLI::App* to, bool required = false) {
    to->add_option("STEP", arguments.step)
        ->check(CLI::Range(1, static_cast<int>(kLessonsInStep.size())))
        ->required(required);
    // The bound is that of the last step, 33. Lesson 30 of step 1 passes here; Chosen, where a
    // command uses it, refuses it, as Course::Lessons stops at 26 there.
    to->add_option("LESSON", arguments.lesson)
        ->check(CLI::Range(1, kLessonsInStep.back()))
        ->required(required);
    return to;
  };
  const auto writes = [&](CLI::App* to, const char* what) {
    to->add_option("--out", arguments.out, what)->required();
  };

  CLI::App* build = takes_lesson(command("build", "Makes one lesson's package, or all", Build));
  build->add_flag("--all", arguments.all, "Every lesson, as DIR/S1/S1-L1.zip and so on");
  writes(build, "The zip file; with --all, the folder");

  takes_lesson(command("check", "Names the file and line of each fault in the lessons", Check));

  CLI::App* sheet =
      takes_lesson(command("sheet", "Draws a contact sheet of word pictures and story pages", DrawSheet));
  sheet->add_option("LAST", arguments.last, "The last lesson of a run");
  writes(sheet, "The PNG file");

  takes_lesson(
      command("cached", "Prints the path of a package in the cache, building it if need be", PrintCached),
      true);

  CLI::App* sounds = command("sounds", "Makes the sounds of one file of recipes", MakeSounds);
  sounds->add_option("RECIPES", arguments.source)->required()->check(CLI::ExistingFile);
  writes(sounds, "The folder");

  CLI::App* resources =
      command("resources", "Makes the sounds and tables that ship inside the app", MakeResources);
  resources->add_option("ASSETS", arguments.source)->required()->check(CLI::ExistingDirectory);
  writes(resources, "The app's share folder");
}

/// Every video frame and every song is a block of megabytes. Handing each back to the system, only to fault
/// the next one in, would take a third of a package's time.
void KeepFreedMemory() {
  constexpr int kLargestBlock = 32 << 20;
  // Blocks below 32 MiB come from the heap, not from a mapping of their own, and freed memory at
  // its top is kept up to 128 MiB.
  mallopt(M_MMAP_THRESHOLD, kLargestBlock);
  mallopt(M_TRIM_THRESHOLD, 4 * kLargestBlock);
  mallopt(M_TOP_PAD, kLargestBlock);
}

int Run(int count, char** words) {
  KeepFreedMemory();
  Arguments arguments;
  CLI::App app("Turns the course's text sources into lesson packages, and recipes into sounds.",
               "lyrabee-course");
  app.set_version_flag("--version", "lyrabee-course " LYRABEE_VERSION);
  app.add_option("--course", arguments.course, "The course's folder, if not the sample course")
      ->check(CLI::ExistingDirectory);
  app.add_option("--cache", arguments.cache, "Where finished packages and sounds are kept");
  // Fallthrough lets --course and --cache stand after the command as well; commands inherit it
  // when they are added, so it must be set before AddCommands. Zero commands are allowed here so
  // that the test after parse can report the lack.
  app.fallthrough()->require_subcommand(0, 1);
  AddCommands(app, arguments);
  try {
    app.parse(count, words);
    if (app.get_subcommands().empty()) throw CLI::RequiredError("A command");
    return 0;
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as exceptions too. Success derives from ParseError, so it
    // has to be caught first.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "lyrabee-course: {}\n", error.what());
    return kBadArgument;
  } catch (const SourceError& error) {
    fmt::print(stderr, "{}\n", error.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "lyrabee-course: {}\n", error.what());
  }
  return kFailed;
}

}  // namespace
}  // namespace lyrabee::authoring

int main(int count, char** words) { return lyrabee::authoring::Run(count, words); }
