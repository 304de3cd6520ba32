// A lesson's JSON files come in its downloaded package. The input's first byte picks the file that the
// rest replaces; the readers must then read whatever they can and never fail.

#include <array>

#include "base/files.h"
#include "core/content/data_manager.h"
#include "core/content/song_type.h"
#include "fuzz/fuzz_input.h"
#include "support/temp_dir.h"

namespace {

using namespace lyrabee;
using namespace lyrabee::Container;

constexpr std::array kFiles = {GLOBAL::JSON_PATH_WORD, GLOBAL::JSON_PATH_SENTENCE,
                               GLOBAL::JSON_PATH_STORY_INFO, GLOBAL::JSON_PATH_STORY, GLOBAL::JSON_PATH_SONG};

/// A lesson folder whose songs are there, if empty, so that the song's measures are read too.
const std::string& Lesson() {
  static const test::TempDir folder;
  static const std::string path = [] {
    for (const SongType type : kAllSongTypes) {
      const std::string song = folder / (std::string(GLOBAL::DATA_PATH_SONG_SOUND) + GetSongTypeString(type));
      if (!files::Write(song + ".mp3", "", files::Durability::kCached) ||
          !files::Write(song + "_MR.mp3", "", files::Durability::kCached))
        __builtin_trap();
    }
    return folder.Path() + "/";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input = fuzz::AsText(data, size);
  const char* file = kFiles.at(fuzz::TakeChoice(input, kFiles.size()));
  if (!files::Write(Lesson() + file, input, files::Durability::kCached)) __builtin_trap();

  (void)DataManager::ReadJsonData_Word(Lesson());
  (void)DataManager::ReadJsonData_Sentence(Lesson());
  (void)DataManager::ReadJsonData_Story(Lesson(), false);
  (void)DataManager::ReadSongData(Lesson());
  files::Remove(Lesson() + file);
  return 0;
}
