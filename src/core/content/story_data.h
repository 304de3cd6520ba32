#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/image.h"

namespace lyrabee::Container {

/// In a Dialog every line names its speaker; a Story is narrated.
enum class StoryType { Dialog, Story };

struct StoryCharacter {
  void Clear() { spImg = {}; }

  std::string Name;
  platform::Image spImg;
};

/// One line of a story.
struct StoryScript {
  void Clear() { *this = {}; }

  int Page = 0;            ///< Counted from 1.
  std::string Character;   ///< In a Dialog only.
  int CharacterIndex = 0;  ///< In a Dialog, the speaker's place in CharacterList, or -1.
  std::string Talk;
  std::string Highlight;  ///< The line with "$" around what stands out.
  AudioClip acSound;
};

struct StoryData {
  /// The picture of the page that a line stands on; none when there is no such line or picture.
  platform::Image GetScriptPage(int script_index) const;
  /// Letter case does not matter; -1 when nobody has that name.
  int GetCharacterIndex(std::string_view name) const;
  /// Lets go of the page pictures; their list keeps its length.
  void ClearPages();
  void Clear() { *this = {.eType = eType}; }

  std::string Title;
  std::string MediaPath;    ///< The video, as a "file://" address.
  std::string CaptionPath;  ///< A SAMI file.
  StoryType eType = StoryType::Story;
  AudioClip acTitleSound;
  std::vector<StoryCharacter> CharacterList;
  std::vector<platform::Image> PageSpriteList;  ///< Page p is at p - 1.
  std::vector<StoryScript> ScriptList;
  bool IsPagesLoaded = false;  ///< Whether the page pictures were asked for and are still held.
};

}  // namespace lyrabee::Container
