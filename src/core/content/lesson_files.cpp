/*
 * Builds the records of a lesson from its folder on the device. JSON files supply the texts, and
 * the names of sounds and pictures are derived from those texts, from row numbers or from fixed
 * names. Media is looked up through LessonFolder, which turns a file it cannot use into an empty
 * clip or picture, so a lesson with gaps still loads. Words and sentences come back as lists that
 * may be empty, while a story or song without its info file comes back as null.
 */
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "core/content/data_manager.h"
#include "core/content/json_paser.h"
#include "core/content/json_rows.h"
#include "core/content/media_readers.h"

namespace lyrabee::Container {
namespace {

/// The list of pages grows to the highest number that a line names, so the number needs a bound.
constexpr int kMaxPage = 999;

/// Reads the files of one lesson. Parts of their paths come from the package, so a path that leads out of the
/// lesson's folder counts as a missing file.
///
/// Clips and pictures are named for what they say or show ("word:cat"), which is how the driver reports them.
struct LessonFolder {
  AudioClip Sound(const std::string& file, std::string name) const {
    return Holds(file) ? ReadAudio(path + file).Named(std::move(name)) : AudioClip();
  }

  platform::Image Picture(const std::string& file, std::string name) const {
    return Holds(file) ? ReadSprite(path + file).Named(std::move(name)) : platform::Image();
  }

  template <class Row>
  std::vector<Row> Rows(const std::string& file) const {
    // Callers pass fixed names here, so there is no Holds check as there is for sounds and
    // pictures. A file that cannot be read gives no rows.
    auto list = JsonPaser::ReadJsonList<Row>(path + file);
    return list ? std::move(list->DataList) : std::vector<Row>();
  }

  static bool Holds(const std::string& file) {
    if (files::StaysInside(file)) return true;
    log::Error("[Error] Not inside the lesson : {}", file);
    return false;
  }

  std::string path;
};

/// A "/" at the end of a phoneme or a word marks the second sound. Removes the mark; true if there was one.
bool TakeSecondSoundMark(std::string& spelling) {
  if (!spelling.ends_with('/')) return false;
  // Takes out each slash, not just the last one: "a/b/" becomes "ab".
  std::erase(spelling, '/');
  return true;
}

/// A narrated story has no speakers: its characters are whatever pictures its folder holds.
std::vector<StoryCharacter> ReadNarrators(const LessonFolder& folder) {
  std::vector<StoryCharacter> characters;
  int position = 0;
  for (const std::string& file : files::ListFiles(folder.path + GLOBAL::DATA_PATH_STORY_CHAR)) {
    // The number advances for other files too, so names may skip: with `a.txt` listed before
    // `b.png`, the picture becomes Character_1.
    const std::string name = fmt::format("Character_{}", position++);
    if (!file.ends_with(".png")) continue;
    characters.push_back(
        {name, folder.Picture(GLOBAL::DATA_PATH_STORY_CHAR + files::Name(file), "character:" + name)});
  }
  return characters;
}

std::vector<StoryCharacter> ReadSpeakers(const LessonFolder& folder, const std::string& names) {
  std::vector<StoryCharacter> characters;
  if (names.empty()) return characters;
  // The character keeps its name as written, and only the file name is lowered: "Tom/Anna" looks
  // for `tom.png` and `anna.png`.
  for (const std::string& name : text::Split(names, '/')) {
    const std::string file = fmt::format("{}{}.png", GLOBAL::DATA_PATH_STORY_CHAR, text::ToLower(name));
    characters.push_back({name, folder.Picture(file, "character:" + name)});
  }
  return characters;
}

// Needs CharacterList filled beforehand, since the speakers of a dialogue are looked up in it.
// Leaves PageSpriteList long enough for each line's page, which ReadPages relies on.
void ReadScript(const LessonFolder& folder, StoryData& story) {
  int page = 1;
  for (const JsonStoryScript& row : folder.Rows<JsonStoryScript>(GLOBAL::JSON_PATH_STORY)) {
    const int written_page = text::ParseInt(row.Page).value_or(0);
    // A page that is absent, not a number or out of range keeps the page of the line before: "2",
    // "", "1000" put all three lines on page 2. Lines ahead of the first valid number are on page
    // 1.
    if (written_page >= 1 && written_page <= kMaxPage) page = written_page;

    // Sounds are numbered from 1 in row order. The current line is not in the list yet, hence the
    // + 1: the first row plays `s1.mp3`.
    const auto sound = fmt::format("{}s{}.mp3", GLOBAL::DATA_PATH_STORY_SOUND, story.ScriptList.size() + 1);
    StoryScript line = {.Page = page,
                        .Talk = row.Talk,
                        .Highlight = row.Highlight,
                        .acSound = folder.Sound(sound, "line:" + row.Talk)};
    if (story.eType == StoryType::Dialog) {
      line.Character = row.Character;
      // -1 stands for a line that names no speaker.
      line.CharacterIndex = row.Character.empty() ? -1 : story.GetCharacterIndex(row.Character);
    }
    story.ScriptList.push_back(std::move(line));
    // Only ever grows, so a script that goes back to an earlier page loses no slot. Lines on pages
    // 1 and 3 give three slots, and the one for page 2 stays without a picture.
    if (std::ssize(story.PageSpriteList) < page) story.PageSpriteList.resize(page);
  }
}

void ReadPages(const LessonFolder& folder, StoryData& story) {
  for (const StoryScript& line : story.ScriptList) {
    platform::Image& picture = story.PageSpriteList[line.Page - 1];
    // Several lines can share a page, and its picture is read just once. One that could not be
    // read is tried again at the page's next line.
    if (picture) continue;
    picture = folder.Picture(fmt::format("{}p{}.png", GLOBAL::DATA_PATH_STORY_PAGE, line.Page),
                             fmt::format("page:{}", line.Page));
  }
  // Set even when pictures are missing: it tells that loading was done, not that each page has a
  // picture.
  story.IsPagesLoaded = true;
}

enum class SongForm { kSongsOnly, kFull };

std::shared_ptr<SongData> ReadSong(const LessonFolder& folder, SongForm form) {
  const auto info = JsonPaser::ReadJson<JsonSongInfo>(folder.path + GLOBAL::JSON_PATH_SONG);
  if (!info) return nullptr;

  auto song = std::make_shared<SongData>();
  song->Tilte = info->Title;
  song->Main_Genre = ConvertSongType(info->Main_Genre);
  for (const SongType type : kAllSongTypes) {
    const std::string name = GetSongTypeString(type);
    const std::string stem = GLOBAL::DATA_PATH_SONG_SOUND + name;
    // The sound files decide which genres the song has; a genre without one gets no entry in
    // SongList.
    if (!files::IsFile(folder.path + stem + ".mp3")) continue;
    // When the info file gives no usable main genre, the first one in kAllSongTypes order that has
    // a sound takes its place. With no sounds at all it stays End.
    if (song->Main_Genre == SongType::End) song->Main_Genre = type;

    SongTypeData& genre = song->SongList[type];
    genre.eType = type;
    genre.acSong = folder.Sound(stem + ".mp3", "song:" + name);
    // The songs-only form stops here, so backing tracks, lyrics paths and measures stay unset and
    // SongTypeList stays empty.
    if (form == SongForm::kSongsOnly) continue;

    genre.acMR = folder.Sound(stem + "_MR.mp3", "backing:" + name);
    genre.strMRPath = folder.path + stem + "_MR.mp3";
    genre.strLyricsPath = folder.path + GLOBAL::DATA_PATH_SONG_LYRICE + name + ".smi";
    genre.InitMeasureList(info->GetMeasureData(type));
    song->SongTypeList.push_back(type);
  }
  return song;
}

}  // namespace

// Step 2, lesson 5 gives "2/5/" after LocalDataPath.
std::string DataManager::GetLessonPath(int step, int lesson) const {
  return fmt::format("{}{}/{}/", LocalDataPath, step, lesson);
}

PhonemeData DataManager::ReadPhonemeData(int step, int lesson) const {
  const LessonFolder folder{GetLessonPath(step, lesson)};
  PhonemeData data{.Phoneme = GetPhonemeBylesson(step, lesson).value_or("")};
  // The mark has to go first, because the clip names below use the bare phoneme. Without a mark,
  // acPhoneme_2 stays empty.
  if (TakeSecondSoundMark(data.Phoneme)) {
    data.acPhoneme_2 = folder.Sound("phoneme/phoneme_2_syn.mp3", "phoneme2:" + data.Phoneme);
  }
  data.acAlphabet = folder.Sound("phoneme/phoneme.mp3", "alphabet:" + data.Phoneme);
  data.acPhoneme = folder.Sound("phoneme/phoneme_syn.mp3", "phoneme:" + data.Phoneme);
  return data;
}

std::vector<WordData> DataManager::ReadJsonData_Word(const std::string& lessonPath) {
  const LessonFolder folder{lessonPath};
  std::vector<WordData> words;
  for (const JsonWord& row : folder.Rows<JsonWord>(GLOBAL::JSON_PATH_WORD)) {
    WordData data{.Index = static_cast<int>(words.size()), .Word = row.Word, .Highlight = row.Highlight};
    // Must come before the paths are built: the files are named after the bare word, and a
    // leftover "/" would split the path.
    data.IsOtherPhoneme = TakeSecondSoundMark(data.Word);
    data.spWordImg = folder.Picture("word/img/" + data.Word + ".png", "word:" + data.Word);
    data.acSound = folder.Sound("word/sound/" + data.Word + ".mp3", "word:" + data.Word);
    data.acPhoneme = folder.Sound("word/sound/" + data.Word + "_syn.mp3", "phonics:" + data.Word);
    words.push_back(std::move(data));
  }
  return words;
}

std::vector<SentenceData> DataManager::ReadJsonData_Sentence(const std::string& lessonPath) {
  const LessonFolder folder{lessonPath};
  std::vector<SentenceData> sentences;
  for (const JsonSentence& row : folder.Rows<JsonSentence>(GLOBAL::JSON_PATH_SENTENCE)) {
    const int index = static_cast<int>(sentences.size());
    // Files count from 1 while Index counts from 0, so the sentence at index 0 plays `1.mp3`.
    const std::string sound = fmt::format("{}{}.mp3", GLOBAL::DATA_PATH_SENTENCE_SOUND, index + 1);
    sentences.push_back({.Index = index,
                         .Sentence = row.Sentence,
                         .SliceInfo = text::Split(row.SliceInfo, '/'),
                         .acSound = folder.Sound(sound, "sentence:" + row.Sentence)});
  }
  return sentences;
}

std::shared_ptr<StoryData> DataManager::ReadJsonData_Story(const std::string& lessonPath, bool IsLoadSprite) {
  const auto info = JsonPaser::ReadJson<JsonStoryInfo>(lessonPath + GLOBAL::JSON_PATH_STORY_INFO);
  // Without the info file there is no story, whereas a missing script still gives one, with no
  // lines.
  if (!info) return nullptr;

  const LessonFolder folder{lessonPath};
  // Only this exact spelling makes a dialogue; an empty or other type is read as a narrated story.
  const bool dialog = info->StoryType == "Dialog";
  auto story = std::make_shared<StoryData>(StoryData{
      .Title = info->Title,
      .MediaPath = ConvertLocalPath(lessonPath + GLOBAL::DATA_PATH_STORY_VIDEO),
      .CaptionPath = lessonPath + GLOBAL::DATA_PATH_STORY_CAPTION,
      .eType = dialog ? StoryType::Dialog : StoryType::Story,
      .acTitleSound = folder.Sound(GLOBAL::DATA_PATH_STORY_TITLE_SOUND, "title:" + info->Title),
      .CharacterList = dialog ? ReadSpeakers(folder, info->Characters) : ReadNarrators(folder),
  });
  ReadScript(folder, *story);
  // Without the pictures, PageSpriteList still has its slots and IsPagesLoaded is not set here.
  if (IsLoadSprite) ReadPages(folder, *story);
  return story;
}

std::shared_ptr<SongData> DataManager::ReadSongData(const std::string& lessonPath) {
  return ReadSong({lessonPath}, SongForm::kFull);
}

std::shared_ptr<SongData> DataManager::ReadJustSongData(const std::string& lessonPath) {
  return ReadSong({lessonPath}, SongForm::kSongsOnly);
}

}  // namespace lyrabee::Container
