#pragma once

#include <string>
#include <vector>

#include "authoring/lesson/course.h"

namespace lyrabee::authoring {

/// Reads the lesson and holds it to every rule that a program can judge. Throws `SourceError`.
Lesson ReadChecked(const Course& course, LessonId id);

/// The faults of those lessons, one message for each faulty file.
std::vector<std::string> CheckLessons(const Course& course, const std::vector<LessonId>& lessons);

}  // namespace lyrabee::authoring
