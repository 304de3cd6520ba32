#pragma once

#include <filesystem>
#include <string>

#include "authoring/lesson/course.h"
#include "base/files.h"
#include "support/temp_dir.h"

namespace lyrabee::authoring {

/// A sound lesson with two sounds, a dialog and a guest. The fault tests count on its line numbers.
inline const std::string kLessonSource = R"(title = "Pack the Bag"
sound = ["ap: ae p", "ag: ae g"]
words = ["c[ap] billed-cap", "m[ap] world-map", "cl[ap] clapping-hands",
         "b[ag] handbag", "fl[ag] triangular-flag"]
sentences = ["Clap / for / the flag!", "My cap is blue.", "The map is in a bag."]

[story]
title = "The Bag"
guests = ["Cat: cat girl"]
script = """
@ garden: gran give 30 +world-map, cat hop 70
Gran: Here is my map. | 여기 내 지도가 있어.
Cat: Put it in the bag. | 가방에 넣어요.
@ park: gran walk 10>30 ^billed-cap, cat sway 70, triangular-flag late 55/40
Gran: I like my caps! | 내 모자들이 좋아!
Cat: I like the flag. | 저는 깃발이 좋아요.
@ farm: gran cheer 30, cat 70
Gran: We are home. | 집에 왔구나.
Cat: Time for a nap. | 낮잠 잘 시간이에요.
"""

[song]
title = "Clap and Wag"
tune = "riddle"
genres = "Rock Hip Classic"
lyrics = """
/ap/, /ap/, cap, put on your cap,
/A/ and /P/ are in the map.
/ag/, /ag/, bag, now pack your bag,
Find the flag!
Puppy tails go wag, wag, wag,
Clap, clap, clap, we found the flag!
"""
)";

constexpr LessonId kTestLesson{2, 3};

/// A course with the sample course's art and tunes, and one lesson of its own.
class TestCourse {
 public:
  TestCourse() {
    for (const std::string name : {"art", "cast.toml", "tunes.toml", "praise.toml"}) {
      std::filesystem::create_symlink(files::Resource("course/" + name), dir_ / name);
    }
    Write(kTestLesson, kLessonSource);
  }

  const std::string& Folder() const { return dir_.Path(); }
  void Write(LessonId id, const std::string& source) const { WriteOrThrow(LessonFile(Folder(), id), source); }

 private:
  test::TempDir dir_;
};

}  // namespace lyrabee::authoring
