/*
 * Spoils the files of a game's lesson for a test. The constructor opens the game once to learn the
 * words and the folder, then enters again and clears the loaded data, so that the next opening
 * reads the changed files.
 */
#pragma once

#include <fmt/core.h>

#include "base/files.h"
#include "base/text.h"
#include "core/content/data_manager.h"
#include "driver/play.h"
#include "journeys/game_journey.h"

namespace lyrabee::test {

/// The game's lesson on the device, to be spoilt before it is read again.
class LessonOnDevice {
 public:
  explicit LessonOnDevice(GameJourney& app) {
    app.Open();
    words_ = Container::DataManager::Instance().GetCurLessonData()->WordList;
    folder_ = Container::DataManager::Instance().GetLessonPath(app.game.step, app.game.lesson);
    EnterAsGuest(app);
    Container::DataManager::Instance().LessonData_AllClear();
  }

  // The count must not exceed the lesson's words; zero writes an empty list.
  void KeepWords(int count) const {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i) {
      rows.push_back(
          fmt::format(R"({{"Word": "{}", "Highlight": "{}"}})", words_[i].Word, words_[i].Highlight));
    }
    WriteRows(GLOBAL::JSON_PATH_WORD, rows);
  }

  // The texts go into the JSON as they are, so they must hold no quotation mark or backslash.
  void SetSentences(std::vector<std::string> slices) const {
    for (std::string& row : slices) row = fmt::format(R"({{"Sentence": "{0}", "SliceInfo": "{0}"}})", row);
    WriteRows(GLOBAL::JSON_PATH_SENTENCE, slices);
  }

  void Remove(const char* name) const { EXPECT_TRUE(files::Remove(folder_ + name)); }

 private:
  void WriteRows(const char* name, const std::vector<std::string>& rows) const {
    EXPECT_TRUE(files::Write(folder_ + name, "[" + text::Join(rows, ",") + "]"));
  }

  std::string folder_;
  std::vector<Container::WordData> words_;
};

}  // namespace lyrabee::test
