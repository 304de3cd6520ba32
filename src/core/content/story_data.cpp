/*
 * Looks up a story's pages and characters, and releases its page pictures.
 */
#include "core/content/story_data.h"

#include "base/text.h"

namespace lyrabee::Container {

platform::Image StoryData::GetScriptPage(int script_index) const {
  if (script_index < 0 || script_index >= std::ssize(ScriptList)) return {};
  const int page = ScriptList[script_index].Page;
  // Page 1 is at index 0; a line still on the default page 0 gets an empty picture.
  return page >= 1 && page <= std::ssize(PageSpriteList) ? PageSpriteList[page - 1] : platform::Image();
}

int StoryData::GetCharacterIndex(std::string_view name) const {
  for (int index = 0; index < std::ssize(CharacterList); ++index) {
    if (text::EqualsIgnoringCase(CharacterList[index].Name, name)) return index;
  }
  return -1;
}

void StoryData::ClearPages() {
  // Keeping the length keeps page numbers valid as indexes.
  PageSpriteList.assign(PageSpriteList.size(), {});
  IsPagesLoaded = false;
}

}  // namespace lyrabee::Container
