/*
 * Builds what the app ships from a course: JSON tables for phonemes and praise, and an MP3 for
 * each recipe. WriteResources runs the steps. It writes the tables, gathers recipes from the
 * praise words and from each sounds.toml below the assets, names them relative to the output
 * folder, and hands the one list first to WriteSounds and then to RemoveOtherSounds. A recipe's
 * name is therefore both the path of its file and what keeps that file from being removed.
 */
#include "authoring/sounds/resources.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "authoring/cache.h"
#include "authoring/media/encoding.h"
#include "authoring/parallel.h"
#include "base/files.h"
#include "base/text.h"

namespace lyrabee::authoring {
namespace {

namespace fs = std::filesystem;

/// Leaves an unchanged file alone, so that a running app never misses it.
void Update(const std::string& path, const std::string& content) {
  if (files::Read(path) != content) WriteOrThrow(path, content);
}

Json PhonemeTable(const Course& course) {
  Json rows = Json::Array();
  for (const LessonId id : course.Lessons()) {
    const Lesson lesson = course.Read(id);
    rows.Push(Json::Object({{"Step", id.step},
                            {"Lesson", id.lesson},
                            {"Phoneme", PhonemeLabel(lesson)},
                            {"LessonTitle", lesson.title}}));
  }
  return rows;
}

/// Each lesson praises with a few of the words, and the next with others.
Json FeedbackTable(const std::vector<Located>& praise) {
  constexpr int kWordsInLesson = 3;
  Json rows = Json::Array();
  // Runs on from lesson to lesson and wraps round: of five words, the first lesson gets 0, 1 and
  // 2, and the next gets 3, 4 and 0. The list must not be empty, which WritePraiseTables makes
  // sure of before it calls this.
  std::size_t next = 0;
  for (int step = 1; step <= std::ssize(kLessonsInStep); ++step) {
    for (int lesson = 0; lesson < kLessonsInStep[step - 1]; ++lesson) {
      std::vector<std::string> words(kWordsInLesson);
      for (std::string& word : words) word = praise[next++ % praise.size()].text;
      rows.Push(Json::Object({{"Step", step}, {"Feedback", text::Join(words, "/")}}));
    }
  }
  return rows;
}

void AddPraiseVoices(std::vector<Recipe>& recipes, std::string_view kind, const std::string& name,
                     const std::string& words) {
  for (Recipe& recipe : InBothVoices(name, words + '!')) {
    // The last letter of the name, M or W, also picks the folder, so Great_M of the kind
    // StepSounds becomes Feedback/Audio/StepSounds/M/Great_M.
    recipe.name = fmt::format("Feedback/Audio/{}/{}/{}", kind, recipe.name.back(), recipe.name);
    recipes.push_back(std::move(recipe));
  }
}

/// Writes the two tables of praise, and answers the recipes of their voices.
std::vector<Recipe> WritePraiseTables(const Course& course, const std::string& share) {
  Faults faults(course.Folder() + "/praise.toml");
  const SourceTable file(faults);
  const std::vector<Located> answers = file.Texts("answers");
  const std::vector<Located> results = file.Texts("results");
  if (answers.empty() || std::ssize(results) < kLessonsInStep[0]) {
    faults.Add(1, "there must be praise for answers, and for results at least {}", kLessonsInStep[0]);
  }
  // Stops before either table is written, and before FeedbackTable takes a remainder by the number
  // of answers.
  faults.ThrowIfAny();

  std::vector<Recipe> recipes;
  for (const Located& praise : answers) AddPraiseVoices(recipes, "StepSounds", praise.text, praise.text);
  Json result_rows = Json::Array();
  for (const Located& praise : results) {
    result_rows.Push(Json::Object({{"ResultText", praise.text}}));
    AddPraiseVoices(recipes, "ResultFeedback", text::ReplaceAll(praise.text, "'", "_"), praise.text);
  }
  Update(share + "/Feedback/FeedbackData.json", FeedbackTable(answers).Dump(2));
  Update(share + "/Feedback/ResultFeedbackData.json", result_rows.Dump(2));
  return recipes;
}

/// A sound whose recipe is gone must not go on playing from an old build.
void RemoveOtherSounds(const std::vector<Recipe>& recipes, const std::string& share) {
  std::set<fs::path> wanted;
  for (const Recipe& recipe : recipes) wanted.insert(fs::path(share) / (recipe.name + ".mp3"));
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(share)) {
    if (entry.path().extension() == ".mp3" && !wanted.contains(entry)) files::Remove(entry.path());
  }
}

}  // namespace

void WriteSounds(const std::vector<Recipe>& recipes, const std::string& folder, const std::string& cache) {
  Jobs jobs;
  for (const Recipe& recipe : recipes) {
    // The job holds its recipe by reference, so the list must stay as it is until the jobs have
    // run.
    jobs.emplace_back([&] {
      const std::string made = Cached(cache + "/sounds/" + recipe.name, recipe.identity, ".mp3",
                                      [&] { return EncodeMp3(Cook(recipe)); });
      Update(fmt::format("{}/{}.mp3", folder, recipe.name), ReadOrThrow(made));
    });
  }
  RunAll(jobs);
}

void WriteResources(const Course& course, const std::string& assets, const std::string& share,
                    const std::string& cache) {
  Update(share + "/Phoneme/PhonemeData.json", PhonemeTable(course).Dump(2));
  std::vector<Recipe> recipes = WritePraiseTables(course, share);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
    if (entry.path().filename() != "sounds.toml") continue;
    for (Recipe& recipe : ReadRecipes(entry.path(), course.GetTunes())) {
      // Normalised because RemoveOtherSounds compares paths part by part: a sounds.toml right in
      // the assets folder gives sounds/./rain, which would not match sounds/rain on disk, and the
      // file just written would be removed.
      recipe.name =
          ("sounds" / entry.path().parent_path().lexically_relative(assets) / recipe.name).lexically_normal();
      recipes.push_back(std::move(recipe));
    }
  }
  // A SourceError from ReadRecipes leaves before this point, with the old sounds still in place.
  WriteSounds(recipes, share, cache);
  RemoveOtherSounds(recipes, share);
}

}  // namespace lyrabee::authoring
