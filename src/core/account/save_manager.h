#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "core/account/singleton.h"
#include "platform/audio_clip.h"
#include "platform/image.h"

namespace lyrabee::Container {

/// A story book as a child recorded it. Pages and lines that are missing leave empty entries.
struct SavedStoryBook {
  int char_index = 0;  ///< The character that the child read; -1 for a narrated story.
  std::vector<platform::Image> arPages;
  std::vector<AudioClip> arRecords;
};

/// Local storage: records in the preferences, and the files that children make. A write that fails is logged
/// and leaves what was stored before. Folder paths end in "/".
class SaveManager : public Singleton<SaveManager> {
 public:
  /// A record has `Json ToJson() const` and `static std::optional<Record> FromJson(const Json&)`.
  template <class Record>
  void SaveData(std::string_view key, const Record& data) {
    SaveJson(key, data.ToJson());
  }
  /// Nothing when the key is absent or what it holds is not such a record.
  template <class Record>
  std::optional<Record> LoadData(std::string_view key) const {
    return Record::FromJson(LoadJson(key));
  }

  /// Holds a folder for each avatar that has recorded the lesson's book, named by the avatar's id.
  std::string GetStorybookPath(int step, int lesson) const;
  /// The selected avatar's folder in there, which exists once it has recorded the book.
  std::string GetStorybookPath_by_Player(int step, int lesson) const;
  /// Replaces the selected avatar's book of that lesson, whole or not at all. The pages and recordings are
  /// encoded and written on another thread, and `saved` then hears on the main loop whether the new book
  /// stands. Leaving the app waits for a save that has begun.
  void SaveStoryBook(int step, int lesson, int char_index, std::vector<platform::Image> arPages,
                     std::vector<AudioClip> arRecords, std::function<void(bool saved)> saved);
  /// Nothing when the avatar with that id has no such book.
  std::optional<SavedStoryBook> LoadStoryBook(int step, int lesson, int avatar_idx, int script_count) const;
  static std::vector<platform::Image> LoadStoryBook_PageImg(const std::string& path);
  static std::vector<AudioClip> LoadStoryBook_Record(const std::string& path, int script_count,
                                                     int& char_index);

  /// The account's folder of song videos, made when missing.
  std::string GetSongFolioPath() const;
  /// A new entry's path in there, without extension.
  std::string MakeSongFolioFilePath(int step, int lesson) const;
  /// Moves a video to `savePath` + ".mp4" and writes its JPEG beside it. Does nothing without the video.
  void SaveSongFolio(const std::string& savePath, const std::string& videoPath,
                     std::string_view thumbnailBytes);

  /// Writes a profile picture and gives its path; nothing without a picture, or when it cannot be written.
  std::optional<std::string> SaveProfile(int index, const platform::Image& profile);

 private:
  static void SaveJson(std::string_view key, const Json& fields);
  static Json LoadJson(std::string_view key);
};

}  // namespace lyrabee::Container
