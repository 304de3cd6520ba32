/*
 * Makes a tiny lesson in memory, as a map from relative file name to content, and writes such maps
 * to disk. The pictures share one small PNG and the sounds are all the same silence, so what sets
 * the entries apart is in the JSON tables.
 */
#include "core_support/sample_lesson.h"

#include <stdexcept>

#include "base/files.h"
#include "platform/image.h"

namespace lyrabee::test {

std::string SilentMp3(int frames) {
  // MPEG-1 layer III, 128 kbit/s, 44.1 kHz, mono: a frame of 417 bytes whose body is all zeros is silent.
  std::string frame = "\xFF\xFB\x90\xC4";
  // The zeros must fill the frame to its full length, as the next header is expected right behind
  // it. Eight frames make 8 * 417 = 3336 bytes.
  frame.resize(417);
  std::string mp3;
  for (int count = 0; count < frames; ++count) mp3 += frame;
  return mp3;
}

FileSet SampleLesson() {
  FileSet lesson = {
      {"word.json", R"([{"Word": "cat", "Highlight": "c$a$t"}, {"Word": "ant/", "Highlight": "$a$nt"},
                        {"Word": "hat", "Highlight": "h$a$t"}, {"Word": "map", "Highlight": "m$a$p"}])"},
      {"sentence.json", R"([{"Sentence": "I like cats.", "SliceInfo": "I/like//cats."},
                            {"Sentence": "A hat.", "SliceInfo": "A/hat."}])"},
      {"storyInfo.json", R"({"Title": "The Hat", "StoryType": "Dialog", "Characters": "Tom/Anna"})"},
      {"story.json", R"([{"Page": "1", "Character": "Tom", "Talk": "A hat!", "Highlight": "A $hat$!"},
                         {"Page": "1", "Character": "ANNA", "Talk": "My hat.", "Highlight": "My $hat$."},
                         {"Page": "3", "Character": "Bob", "Talk": "Bye.", "Highlight": "Bye."}])"},
      {"song.json",
       R"({"Title": "Hat Song", "Main_Genre": "Hip", "Measure_Hip": "2.5_A hat_x|1.25|3_|1,5_no"})"},
  };
  const std::string png = platform::Image::Filled(4, 3, Color::Hex(0xFFAA00)).EncodePng();
  // The table spells one word "ant/", but its files are named plain "ant": with the slash, the
  // picture would become ".png" in a folder "ant".
  for (const std::string word : {"cat", "ant", "hat", "map"}) {
    lesson["word/img/" + word + ".png"] = png;
    lesson["word/sound/" + word + ".mp3"] = lesson["word/sound/" + word + "_syn.mp3"] = SilentMp3();
  }
  // Page 2 has a picture though nobody talks on it, and Bob, who is not among the Characters, has
  // none.
  for (const std::string picture : {"character/tom", "character/anna", "page/p1", "page/p2", "page/p3"}) {
    lesson["story/" + picture + ".png"] = png;
  }
  for (const std::string sound :
       {"phoneme/phoneme", "phoneme/phoneme_syn", "phoneme/phoneme_2_syn", "sentence/sound/1",
        "sentence/sound/2", "story/sound/title", "story/sound/s1", "story/sound/s2", "story/sound/s3",
        "song/sound/Rock", "song/sound/Rock_MR", "song/sound/Hip", "song/sound/Hip_MR"}) {
    lesson[sound + ".mp3"] = SilentMp3();
  }
  return lesson;
}

void WriteFiles(const std::string& folder, const FileSet& contents) {
  for (const auto& [name, content] : contents) {
    // The first file that cannot be written ends the loop, and its name is the message; those
    // before it stay.
    if (!files::Write(folder + "/" + name, content, files::Durability::kCached))
      throw std::runtime_error(name);
  }
}

}  // namespace lyrabee::test
