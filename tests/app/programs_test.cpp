/*
 * Starts the built programs and scripts as child processes and judges them by their output lines
 * and exit status. Temporary folders stand in for the user's settings and data, so a test does not
 * depend on the machine's own. Reads and waits carry time limits.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <set>

#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "support/virtual_display.h"

// The programs as a user starts them.

namespace lyrabee::test {
namespace {

using namespace std::chrono_literals;

std::string Program(const std::string& name) { return files::ProgramFolder() + "/" + name; }

std::vector<std::string> AllLines(ChildProcess& process) {
  std::vector<std::string> lines;
  while (const auto line = process.ReadLine(60s)) lines.push_back(*line);
  return lines;
}

// Stops reading at the matching line; false means that the output gave out before it.
bool ShowsItsFirstPicture(ChildProcess& app) {
  while (const auto line = app.ReadLine(60s)) {
    if (text::Contains(*line, "first picture")) return true;
  }
  return false;
}

TEST(Programs, SayInOneLineWhyTheyCannotRun) {
  const TempDir folder;
  // The case without `--config` finds this file through `XDG_CONFIG_HOME` and must complain about
  // its key. The display case names the empty file instead, so that it gets past the settings.
  ASSERT_TRUE(files::Write(folder / "lyrabee/settings.toml", "colour = 'red'"));
  ASSERT_TRUE(files::Write(folder / "empty.toml", ""));
  const std::tuple<std::vector<std::string>, int, const char*> cases[] = {
      {{Program("lyrabee"), "--version"}, 0, "lyrabee 1."},
      {{Program("lyrabee"), "--size", "12"}, 2, "--size"},
      {{Program("lyrabee"), "--loud"}, 2, "--loud"},
      {{Program("lyrabee"), "--config", folder / "absent.toml"}, 2, "absent.toml"},
      {{Program("lyrabee")}, 2, "colour"},
      {{Program("lyrabee"), "--config", folder / "empty.toml", "--data", folder / "data"}, 1, "no display"},
      {{Program("lyrabee-drive"), "--now", "2026-02-30T09:07:00"}, 2, "--now"},
  };
  // Blank display variables leave the app no screen to open, and captured errors count among the
  // lines read.
  const ChildProcess::Options headless{.environment = {{"DISPLAY", ""},
                                                       {"WAYLAND_DISPLAY", ""},
                                                       {"QT_QPA_PLATFORM", ""},
                                                       {"XDG_CONFIG_HOME", folder.Path()}},
                                       .capture_errors = true};
  for (const auto& [command, status, named] : cases) {
    ChildProcess process(command, headless);
    const std::vector<std::string> lines = AllLines(process);
    // An assertion, not an expectation, because `lines[0]` below needs a line to exist. Status 2
    // goes with bad options or settings, 1 with the absent display.
    ASSERT_EQ(lines.size(), 1) << text::Join(lines, "\n");
    EXPECT_TRUE(text::Contains(lines[0], named)) << lines[0];
    EXPECT_EQ(process.Wait(60s), status) << lines[0];
  }
}

TEST(Programs, TheAppHoldsItsDataFolderAndItsServerDiesWithIt) {
  const VirtualDisplay display;
  const TempDir folder;
  const std::vector<std::string> command{Program("lyrabee"), "--data", folder.Path()};
  ChildProcess::Options options = display.ForClient();
  // Points the app at a folder without settings, so the user's own cannot affect the test.
  options.environment["XDG_CONFIG_HOME"] = folder.Path();
  ChildProcess app(command, options);
  ASSERT_TRUE(ShowsItsFirstPicture(app));
  // While the first app runs, a second one on the same data folder must give up with status 1.
  EXPECT_EQ(ChildProcess(command, options).Wait(60s), 1);

  // This signal cannot be caught, so the app gets no chance to tidy up; the folder must be free
  // again all the same.
  app.Signal(SIGKILL);
  AllLines(app);  // ends once the server, which shares that output, is gone too
  ChildProcess again(command, options);
  EXPECT_TRUE(ShowsItsFirstPicture(again));
}

TEST(Programs, TheDriverAnswersEachLineWithJsonUntilQuit) {
  // The shell receives the program's path as `$0`. Five lines go in and three answers come out:
  // the blank line gets none, and nothing after `quit` is answered. The pipe's exit status is that
  // of its last command, the driver.
  ChildProcess drive(
      {"sh", "-c", R"(printf 'wait 0.5\n\nfly\nquit\nwait 1\n' | "$0")", Program("lyrabee-drive")});
  std::vector<Json> answers;
  // A line that is not JSON becomes an empty value, so it still counts and then fails the checks
  // below.
  for (const std::string& line : AllLines(drive)) answers.push_back(Json::Parse(line).value_or(Json()));
  ASSERT_EQ(answers.size(), 3);
  EXPECT_EQ(answers[0]["time"].AsNumber(), 0.5);
  // The fallback is true, so an answer without "ok" does not pass for a refusal.
  EXPECT_FALSE(answers[1]["ok"].AsBool(true));
  EXPECT_TRUE(answers[2]["ok"].AsBool());
  EXPECT_EQ(drive.Wait(60s), 0);
}

/// The words of `help` that begin with "--", but for "--help".
std::set<std::string> OptionsIn(const std::string& help) {
  std::set<std::string> options;
  for (const std::string& line : text::Split(help, '\n')) {
    // Commas become spaces first, or "--size," would be kept as a different option from "--size".
    for (const std::string& word : text::Split(text::ReplaceAll(line, ",", " "), ' ')) {
      if (word.starts_with("--") && word != "--help") options.insert(word);
    }
  }
  return options;
}

TEST(Programs, TheScriptsAnswerHelpAtOnceAndTellWhatTheProgramsTake) {
  // Beside the scripts there is nothing to set up or build with, so any attempt would fail.
  const TempDir bare;
  std::map<std::string, std::string> help;
  for (const std::string script : {"run", "bench", "test"}) {
    ASSERT_TRUE(files::Copy(std::string(LYRABEE_SOURCE_DIR "/") + script, bare / script));
    ChildProcess process({"bash", bare / script, "--help"}, {.capture_errors = true});
    help[script] = text::Join(AllLines(process), "\n");
    EXPECT_EQ(process.Wait(10s), 0) << help[script];
    EXPECT_TRUE(help[script].starts_with("usage: ./" + script)) << help[script];
  }

  ChildProcess app({Program("lyrabee"), "--help"});
  // Compared as sets, so the script may list the app's options in another order or repeat them,
  // but may not omit or invent one.
  EXPECT_EQ(OptionsIn(help["run"]), OptionsIn(text::Join(AllLines(app), "\n")));

  ChildProcess bench({Program("lyrabee-bench"), "--help"});
  const std::string bench_help = text::Join(AllLines(bench), "\n");
  EXPECT_EQ(OptionsIn(help["bench"]), OptionsIn(bench_help));
  // Returns what lies between the first `from` and the next `to`: "{a,b}" with the two braces
  // gives "a,b". Both marks must occur in the text.
  const auto between = [](const std::string& whole, const std::string& from, const std::string& to) {
    const auto begin = whole.find(from) + from.size();
    return whole.substr(begin, whole.find(to, begin) - begin);
  };
  std::set<std::string> areas;
  for (const std::string& word :
       text::Split(text::ReplaceAll(between(help["bench"], "of:", "--json"), "\n", " "), ' ')) {
    // Line breaks and runs of spaces in the script's help leave empty words, which are no areas.
    if (!word.empty()) areas.insert(word);
  }
  const std::vector<std::string> known = text::Split(between(bench_help, "{", "}"), ',');
  // The program lists its areas in braces with commas, the script as spaced words, so both are
  // brought to sets before they are compared.
  EXPECT_EQ(areas, std::set<std::string>(known.begin(), known.end()));
}

}  // namespace
}  // namespace lyrabee::test
