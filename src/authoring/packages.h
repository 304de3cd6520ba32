#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

/// What other programs call to get lesson packages. Every function may be
/// called from any thread.
namespace lyrabee::authoring {

/// A source that cannot be built. The message names the file, the line and the
/// reason, one fault a line.
class SourceError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// A lesson's place in the course; both numbers count from 1.
struct LessonId {
  int step = 1;
  int lesson = 1;
};

struct BuildOptions {
  /// Builds on threads that give way to everything else, for work done ahead
  /// while a child plays.
  bool lowPriority = false;
};

/// Whether the course in `course` (the folder that holds step1/, art/ and so
/// on) has that lesson.
bool HasLesson(const std::filesystem::path &course, LessonId id);

/// A hex digest of all that goes into the package: the lesson, the art, the
/// tunes and the builder itself.
std::string PackageFingerprint(const std::filesystem::path &course,
                               LessonId id);

/// Builds the package into `zip`, which appears whole or not at all. Throws
/// `SourceError`.
void BuildPackage(const std::filesystem::path &course, LessonId id,
                  const std::filesystem::path &zip,
                  const BuildOptions &options = {});

/// The package's file in the user's cache folder, built first if its
/// fingerprint is new. Threads and processes that ask for the same package at
/// once wait for one build. Throws `SourceError`.
std::filesystem::path CachedPackage(const std::filesystem::path &course,
                                    LessonId id,
                                    const BuildOptions &options = {});

} // namespace lyrabee::authoring
