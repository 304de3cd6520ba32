#pragma once

#include <array>
#include <optional>

namespace lyrabee::server {

/// One lesson of the course; both numbers count from 1.
struct LessonId {
  static constexpr std::array kLessonsPerStep{26, 33, 33};

  int step = 1;
  int lesson = 1;

  bool Exists() const {
    return step >= 1 && step <= std::ssize(kLessonsPerStep) && lesson >= 1 &&
           lesson <= kLessonsPerStep[step - 1];
  }

  /// The lesson after this one; none after the last of the course.
  std::optional<LessonId> Next() const {
    for (const LessonId next : {LessonId{step, lesson + 1}, LessonId{step + 1, 1}}) {
      if (next.Exists()) return next;
    }
    return std::nullopt;
  }

  bool operator==(const LessonId&) const = default;
};

}  // namespace lyrabee::server
