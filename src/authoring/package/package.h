#pragma once

#include <string>

#include "authoring/lesson/course.h"

namespace lyrabee::authoring {

/// The bytes of the lesson's zip; the same source always gives the same. Throws `SourceError`.
std::string BuildPackage(const Course& course, LessonId id);

/// The path of the package's file under `cache`, built first unless it is there from the same sources.
std::string CachedPackage(const std::string& course, LessonId id, const std::string& cache);

/// Its place in the blob store's download container: "S1/S1-L5.zip".
std::string PackageName(LessonId id);

}  // namespace lyrabee::authoring
