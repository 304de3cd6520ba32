// The server's answers are read into the account's records; a server that talks nonsense must not harm
// the app.

#include "core/account/account_manager.h"
#include "core/account/setting_manager.h"
#include "fuzz/fuzz_input.h"

namespace {

using namespace lyrabee;
using namespace lyrabee::Container;

/// Asks what the maps and the report ask of the progress.
void Survey(const StudyInfo& info) {
  int cleared = info.GetClearLessonCount();
  for (int step = 0; step <= GLOBAL::MAX_STEP_COUNT + 1; ++step) {
    cleared += info.IsStepClear(step) + info.GetCurStudyLesson(step) + info.GetNotyStoryBookCount(step);
    for (int lesson = 0; lesson <= GLOBAL::LessonCount(step) + 1; ++lesson) {
      cleared += info.IsLessonClear(step, lesson) + info.GetCurStudyInLesson(step, lesson) +
                 info.GetClearActCount(step, lesson);
      for (int position = -1; position <= GLOBAL::MAX_LESSON_ACT_COUNT; ++position)
        cleared += info.GetStage(step, lesson, position);
    }
  }
  if (cleared < 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<Json> answer = Json::Parse(fuzz::AsText(data, size));
  if (!answer) return 0;
  StudyInfo info;
  info.UpdateByRemote(*answer);
  info.UpdatePoint_ByRemote(*answer);
  Survey(info);
  for (const Json& avatar : (*answer)["avatarList"].Items()) (void)ProfileInfo(avatar);
  (void)ProfileInfo(*answer);
  (void)AccountLocalData::FromJson(*answer);
  (void)SettingInfo::FromJson(*answer);
  (void)answer->Dump();
  return 0;
}
