#pragma once

#include "base/files.h"
#include "core/content/data_manager.h"
#include "core_support/core_fixture.h"
#include "core_support/sample_lesson.h"

namespace lyrabee::test {

class ContentFixture : public CoreFixture {
 protected:
  /// Puts the sample lesson on the device as a download would, with `changes` in place of its own files.
  /// Gives its folder.
  std::string Install(int step, int lesson, FileSet changes = {}) {
    changes.merge(SampleLesson());
    files::Remove(store.GetLessonPath(step, lesson));
    WriteFiles(store.GetLessonPath(step, lesson), changes);
    WriteFiles(store.LocalDataPath, {{std::to_string(step) + "_" + std::to_string(lesson) + ".txt", "done"}});
    return store.GetLessonPath(step, lesson);
  }

  Container::DataManager& store = Container::DataManager::Instance();
};

}  // namespace lyrabee::test
