#pragma once

#include <vector>

#include "authoring/lesson/course.h"
#include "platform/image.h"

namespace lyrabee::authoring {

/// A row for each lesson, with its word pictures and its story's pages over their lines: for its writer's
/// eye.
platform::Image ContactSheet(const Course& course, const std::vector<LessonId>& lessons);

}  // namespace lyrabee::authoring
