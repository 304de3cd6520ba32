/*
 * Keeps small records as Base64 JSON in the preferences, and story books, song videos and profile
 * pictures as files under the data folder. A story book is written to a folder per step, lesson
 * and avatar on a worker thread, then read back by rebuilding the same file names, so the writing
 * and reading halves must agree on the name helpers below. Song videos are grouped by the
 * account's email, while story books are grouped by avatar id. The paths depend on the account
 * that is current when they are built.
 */
#include "core/account/save_manager.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "core/account/account_manager.h"
#include "core/account/time_utility.h"
#include "core/content/media_readers.h"
#include "core/media/sav_wav.h"
#include "platform/crypto.h"
#include "platform/machine.h"

namespace lyrabee::Container {
namespace {

using Content::Common::TimeUtility::getCurrentTime;

// Both loading and saving append these to a book's folder, so a changed name would hide the books
// already stored.
constexpr const char* kPageFolder = "page/";
constexpr const char* kRecordFolder = "record/";

std::string PageName(int page) { return fmt::format("p_{}.png", page); }

std::string RecordName(int character, int line) { return fmt::format("a_{}_{}.wav", character, line); }

/// The character in a recording's name; nothing for any other file.
std::optional<int> CharacterOfRecord(const std::string& file) {
  // "a_2_5.wav" splits into "a", "2" and "5.wav", and the middle part is the character.
  const std::vector<std::string> parts = text::Split(files::Name(file), '_');
  if (parts.size() != 3 || parts[0] != "a" || !file.ends_with(".wav")) return std::nullopt;
  return text::ParseInt(parts[1]);
}

/// Makes a text from the server safe as the name of one folder. Ordinary addresses stay as they are.
std::string AsFolderName(std::string name) {
  // These two names hold no separator, so the loop would let them through, yet they mean the
  // parent folder itself or the one above it.
  if (name == "." || name == "..") return "_";
  for (char& character : name) {
    if (character == '/' || character == '\\' || character == '\0') character = '_';
  }
  return name;
}

}  // namespace

// Base64 keeps the stored value to plain ASCII, whatever characters the JSON holds.
void SaveManager::SaveJson(std::string_view key, const Json& fields) {
  App::Machine().preferences.SetString(key, platform::EncodeBase64(fields.Dump()));
}

// Text that does not decode is parsed as an empty string, and text that does not parse gives a
// default Json. The caller therefore gets no error: the record's FromJson has to recognise and
// refuse such a value.
Json SaveManager::LoadJson(std::string_view key) {
  const auto bytes = platform::DecodeBase64(App::Machine().preferences.GetString(key));
  return Json::Parse(bytes.value_or("")).value_or(Json());
}

std::string SaveManager::GetStorybookPath(int step, int lesson) const {
  return fmt::format("{}{}S{}/L{}/", App::Machine().folders.data, GLOBAL::SAVE_PAHT_STORYBOOK, step, lesson);
}

// Without a selected avatar the folder is named 0.
std::string SaveManager::GetStorybookPath_by_Player(int step, int lesson) const {
  const ProfileInfo* avatar = AccountManager::Instance().GetAvater();
  return fmt::format("{}{}/", GetStorybookPath(step, lesson), avatar != nullptr ? avatar->Avatar_ID : 0);
}

void SaveManager::SaveStoryBook(int step, int lesson, int char_index, std::vector<platform::Image> arPages,
                                std::vector<AudioClip> arRecords, std::function<void(bool saved)> saved) {
  // Only the copies that the lambda owns are touched off the main loop: images and clips share their
  // unchanging data, and the folder is named here, where the account may be read.
  auto write = [folder = GetStorybookPath_by_Player(step, lesson), char_index, pages = std::move(arPages),
                records = std::move(arRecords), step, lesson] {
    // Builds the book below the folder that WriteFolder passes in, not below the captured final
    // path. Once a step fails, `ok` ends both loops and becomes the result that WriteFolder
    // receives.
    const auto write_book = [&](const std::string& book) {
      const std::string page_folder = book + "/" + kPageFolder;
      const std::string record_folder = book + "/" + kRecordFolder;
      bool ok = files::MakeFolders(page_folder) && files::MakeFolders(record_folder);
      for (int page = 0; ok && page < std::ssize(pages); ++page) {
        // An empty page is skipped but keeps its number: with page 1 empty, the files are p_0.png
        // and p_2.png.
        if (pages[page]) ok = files::Write(page_folder + PageName(page), pages[page].EncodePng());
      }
      for (int line = 0; ok && line < std::ssize(records); ++line) {
        if (records[line])
          ok = files::Write(record_folder + RecordName(char_index, line), SavWav::Encode(records[line]));
      }
      return ok;
    };
    const bool ok = files::WriteFolder(folder, write_book);
    if (!ok) log::Error("The story book of step {}, lesson {} is not saved", step, lesson);
    return ok;
  };
  // `write` is moved away with the pages and recordings that it owns. Its result arrives here as
  // `ok`, and an empty `saved` is allowed.
  App::Machine().work.Compute(std::move(write), [saved = std::move(saved)](bool ok) {
    if (saved) saved(ok);
  });
}

std::optional<SavedStoryBook> SaveManager::LoadStoryBook(int step, int lesson, int avatar_idx,
                                                         int script_count) const {
  // The avatar is given by the caller and need not be the selected one, so the path is built here
  // and not by GetStorybookPath_by_Player.
  const std::string folder = fmt::format("{}{}/", GetStorybookPath(step, lesson), avatar_idx);
  if (!files::IsFolder(folder)) return std::nullopt;
  SavedStoryBook book;
  book.arPages = LoadStoryBook_PageImg(folder + kPageFolder);
  // Also sets `book.char_index`, which is found from the recordings' names.
  book.arRecords = LoadStoryBook_Record(folder + kRecordFolder, script_count, book.char_index);
  return book;
}

std::vector<platform::Image> SaveManager::LoadStoryBook_PageImg(const std::string& path) {
  std::vector<platform::Image> pages(files::ListFiles(path).size());
  for (int page = 0; page < std::ssize(pages); ++page) {
    // Files count pages from 0, image names from 1: p_0.png becomes "page:1".
    pages[page] = ReadSprite(path + PageName(page)).Named(fmt::format("page:{}", page + 1));
  }
  return pages;
}

// The first file with a recording's name decides the character for the whole book. The result then
// has exactly `script_count` entries, with an empty clip for each line that has no file. Without
// any recording, the list is empty and `char_index` is 0.
std::vector<AudioClip> SaveManager::LoadStoryBook_Record(const std::string& path, int script_count,
                                                         int& char_index) {
  std::optional<int> character;
  for (const std::string& file : files::ListFiles(path)) {
    if (!character) character = CharacterOfRecord(file);
  }
  char_index = character.value_or(0);
  if (!character) return {};

  std::vector<AudioClip> records;
  for (int line = 0; line < script_count; ++line) {
    const std::string file = path + RecordName(char_index, line);
    records.push_back(files::IsFile(file) ? ReadAudio(file) : AudioClip());
  }
  return records;
}

// A folder that cannot be made is only logged; the path is returned all the same, and later writes
// to it have to report their own failure.
std::string SaveManager::GetSongFolioPath() const {
  std::string path = fmt::format("{}{}{}/", App::Machine().folders.data, GLOBAL::SAVE_PAHT_SONGFOLIO,
                                 AsFolderName(AccountManager::Instance().Email));
  if (!files::MakeFolders(path)) log::Error("Cannot make the song folio's folder");
  return path;
}

// Lesson 5 of step 2 gives a name that starts with "S2-L5_", followed by the time to the minute
// and the user's id. Calling this also makes the folder, through GetSongFolioPath.
std::string SaveManager::MakeSongFolioFilePath(int step, int lesson) const {
  return fmt::format("{}S{}-L{}_{}_uid_{}", GetSongFolioPath(), step, lesson, getCurrentTime("yyyyMMddHHmm"),
                     AccountManager::Instance().UserID);
}

void SaveManager::SaveSongFolio(const std::string& savePath, const std::string& videoPath,
                                std::string_view thumbnailBytes) {
  if (!files::IsFile(videoPath)) return;
  // Copied, not renamed: the cache folder that the video comes from may be on another disk.
  if (!files::Copy(videoPath, savePath + ".mp4")) return;
  // The source goes only after the copy has succeeded; a failed copy returns above and leaves the
  // video where it was.
  files::Remove(videoPath);
  // An earlier entry's thumbnail must not pass for this video's.
  if (!files::Write(savePath + ".jpg", thumbnailBytes)) files::Remove(savePath + ".jpg");
}

// The time in the name, to the second, gives a later picture for the same index a new path.
std::optional<std::string> SaveManager::SaveProfile(int index, const platform::Image& profile) {
  if (!profile) return std::nullopt;
  const std::string path =
      App::Machine().folders.data + GLOBAL::SAVE_PAHT_PROFILE +
      fmt::format(GLOBAL::SAVE_PAHT_PROFILE_NAME, index, getCurrentTime("yyyyMMddHHmmss"));
  return files::Write(path, profile.EncodePng()) ? std::optional(path) : std::nullopt;
}

}  // namespace lyrabee::Container
