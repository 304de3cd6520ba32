#pragma once

#include <string>

#include "base/json.h"
#include "core/content/song_type.h"

// The rows of a lesson's JSON files as they are written. Every value is a text, empty when its key is absent.

namespace lyrabee::Container {

/// A row of word.json.
struct JsonWord {
  explicit JsonWord(const Json& row) : Word(row["Word"].AsString()), Highlight(row["Highlight"].AsString()) {}

  std::string Word;
  std::string Highlight;
};

/// A row of sentence.json.
struct JsonSentence {
  explicit JsonSentence(const Json& row)
      : Sentence(row["Sentence"].AsString()), SliceInfo(row["SliceInfo"].AsString()) {}

  std::string Sentence;
  std::string SliceInfo;
};

/// storyInfo.json.
struct JsonStoryInfo {
  explicit JsonStoryInfo(const Json& row)
      : Title(row["Title"].AsString()),
        StoryType(row["StoryType"].AsString()),
        Characters(row["Characters"].AsString()) {}

  std::string Title;
  std::string StoryType;
  std::string Characters;
};

/// A row of story.json.
struct JsonStoryScript {
  explicit JsonStoryScript(const Json& row)
      : Page(row["Page"].AsString()),
        Character(row["Character"].AsString()),
        Talk(row["Talk"].AsString()),
        Highlight(row["Highlight"].AsString()) {}

  std::string Page;
  std::string Character;
  std::string Talk;
  std::string Highlight;
};

/// song.json.
class JsonSongInfo {
 public:
  explicit JsonSongInfo(const Json& row)
      : Title(row["Title"].AsString()), Main_Genre(row["Main_Genre"].AsString()), row_(row) {}

  /// The text under "Measure_" and the genre's name.
  std::string GetMeasureData(SongType song_type) const {
    const std::string genre = GetSongTypeString(song_type);
    return genre.empty() ? "" : row_["Measure_" + genre].AsString();
  }

  std::string Title;
  std::string Main_Genre;

 private:
  Json row_;
};

}  // namespace lyrabee::Container
