/*
 * Keeps a button off while the child's lesson level is too low, and writes the number of lessons
 * needed on its badge.
 */
#include "song/performance/lesson_lock.h"

#include "core/account/account_manager.h"
#include "core/account/language_manager.h"
#include "engine/widgets/button.h"

namespace lyrabee::SongPreform {

bool IsLockedBelow(int level, Label* tooltip) {
  if (Container::AccountManager::Instance().GetCurLesosnLevel() >= level) return false;
  if (tooltip != nullptr) {
    // The table starts at level 1: level 3 reads entry 2.
    const std::string lessons = std::to_string(GLOBAL::NEED_LESSON_COUNT.at(level - 1));
    tooltip->SetText(
        Container::LanguageManager::Instance().GetText("tooltip_complete_lesson"_key, {lessons}));
  }
  return true;
}

void SongPreform_LesosnLock::OnWake() {
  // The label is searched for among hidden nodes too.
  const bool locked = IsLockedBelow(UnlockLevel, GetNode().GetInChildren<Label>(Search::kIncludeHidden));
  GetNode().Parent()->Get<Button>()->SetEnabled(!locked);
  // An unlocked button loses its badge.
  SetActive(locked);
}

}  // namespace lyrabee::SongPreform
