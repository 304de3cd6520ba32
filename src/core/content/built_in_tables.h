#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/json.h"
#include "platform/audio_clip.h"

// The rows of the tables that ship with the app.

namespace lyrabee::Container {

/// A row of the phoneme table.
struct JsonPhoneme {
  explicit JsonPhoneme(const Json& row)
      : Step(row["Step"].AsInt()),
        Lesson(row["Lesson"].AsInt()),
        Phoneme(row["Phoneme"].AsString()),
        LessonTitle(row["LessonTitle"].AsString()) {}

  int Step;
  int Lesson;           ///< For the reader only: it is the order of the rows that counts.
  std::string Phoneme;  ///< A "/" at its end says that it has a second sound.
  std::string LessonTitle;
};

/// A row of the feedback table.
struct JsonFeedback {
  explicit JsonFeedback(const Json& row) : Step(row["Step"].AsInt()), Feedback(row["Feedback"].AsString()) {}

  int Step;
  std::string Feedback;  ///< Words of praise, joined by "/".
};

/// A row of the result praise table.
struct JsonResultFeedback {
  explicit JsonResultFeedback(const Json& row) : ResultText(row["ResultText"].AsString()) {}

  std::string ResultText;
};

/// What a lesson says after a right answer.
struct FeedbackData {
  int Step = 0;
  std::vector<std::string> arFeedback;
  /// Word k in the male voice at 2k, in the female voice at 2k + 1.
  std::vector<AudioClip> arAudioClip;
};

/// What the result popup says.
struct ResultFeedbackData {
  std::string ResultText;
  std::array<AudioClip, 2> arSound;  ///< The male voice, then the female.
};

}  // namespace lyrabee::Container
