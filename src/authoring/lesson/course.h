#pragma once

#include <string>
#include <vector>

#include "authoring/lesson/lesson.h"
#include "authoring/story/art.h"

namespace lyrabee::authoring {

/// A course's folder: its lessons, and the art and tunes that they share.
class Course {
 public:
  /// Throws `SourceError` when what is shared is faulty.
  explicit Course(std::string folder);

  const std::string& Folder() const { return folder_; }
  const Art& GetArt() const { return art_; }
  const Tunes& GetTunes() const { return tunes_; }

  /// The lessons that have a source, in order.
  std::vector<LessonId> Lessons() const;

  /// Throws `SourceError` when the source is malformed. `Check` judges what it says.
  Lesson Read(LessonId id) const;

 private:
  std::string folder_;
  Art art_;
  Tunes tunes_;
};

std::string LessonFile(const std::string& course, LessonId id);

}  // namespace lyrabee::authoring
