/*
 * Turns sound recipes into MP3 files with WriteResources and checks loudness, length and error
 * messages. Make writes a recipe file for a game called kite and runs the whole conversion in the
 * fixture's temporary folder, and Made loads one of the results. The last test goes the other way
 * and loads the finished resource tables through the app's store.
 */
#include "authoring/sounds/resources.h"
#include "authoring/test_course.h"
#include "core_support/content_fixture.h"

namespace lyrabee::authoring {
namespace {

using testing::HasSubstr;
using testing::Not;

class Sounds : public test::ContentFixture {
 protected:
  void Make(const std::string& recipes) {
    WriteOrThrow(dir / "assets/games/kite/sounds.toml", recipes);
    WriteResources(Course(course_.Folder()), dir / "assets", dir / "share",
                   platform::Folders::OfUser().cache);
  }

  // A sound that was not made gives an empty clip, which tests as false.
  AudioClip Made(const std::string& name) {
    return AudioClip::Load(dir / "share/sounds/games/kite/" + name + ".mp3");
  }

 private:
  TestCourse course_;
};

TEST_F(Sounds, EveryKindOfRecipeComesOutAtOneLoudness) {
  Make(R"(
    line = { say = "Fly the kite!", voice = "both" }
    ding = { notes = "C6 - E6+G6:2", on = "glockenspiel", bend = [0, 2] }
    roar = { tone = [90, 150], wave = "saw", length = 0.8, tremolo = [28, 0.8], drive = 4, muffle = 1200 }
    wind = { noise = [300, 3000], length = 0.3, repeat = 4, every = 0.25, scatter = 0.5, room = 0.5, loop = 1.25 }
    faint = { layers = [{ tone = 440, level = 0.01 }, { tone = 660, at = 0.2, level = 0.02 }], gain = -6 }
  )");
  // "both" makes two files, with _M and _W after the name. The layers of "faint" have tiny levels,
  // yet it ends just 6 dB under the common loudness: levelling undoes the levels, and the gain of
  // -6 still counts.
  for (const std::string name : {"line_M", "line_W", "ding", "roar", "wind", "faint"}) {
    ASSERT_TRUE(Made(name)) << name;
    EXPECT_NEAR(Loudness(Made(name).Samples()), kCommonLoudness - (name == "faint" ? 6 : 0), 1.5) << name;
  }
  // A loop of 1.25 s must be exact to the sample, even after MP3 coding.
  EXPECT_EQ(Made("wind").SampleCount(), kSampleRate * 5 / 4);

  // The same name with a new recipe is made again, and "ding", which has no recipe any more,
  // disappears from the results.
  Make("faint = { tone = 440, length = 1 }");
  EXPECT_NEAR(Made("faint").Length(), 1, 0.001);
  EXPECT_FALSE(Made("ding"));
}

TEST_F(Sounds, AFaultyRecipeGetsItsLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"a = { tone = 440, lenght = 1 }", "'lenght' means nothing"},
      {"a = { tone = 440, length = -1 }", "'length' takes numbers"},
      {"a = { tone = [] }", "the layer needs a pitch"},
      {"a = { notes = 'C4 H4' }", "there is no note 'H4'"},
      {"a = { notes = 'C4', on = 'kazoo' }", "there is no instrument 'kazoo'"},
      {"a = { music = 'Jazz', tune = 'none' }", "there is no tune 'none'"},
      {"a = { layers = [{ at = 1 }] }", "a layer needs one of"},
      {"'../a' = { tone = 440 }", "'../a' cannot be"},
  };
  for (const auto& [recipe, reason] : cases) {
    const std::string source = std::string("\n") + recipe;
    EXPECT_THAT([&] { Make(source); },
                testing::ThrowsMessage<SourceError>(HasSubstr(std::string("sounds.toml:2: ") + reason)));
  }
}

TEST_F(Sounds, TheAppFindsItsTablesWithBothVoicesOfEveryPraise) {
  for (const std::string name : {"Phoneme", "Feedback"}) {
    // The links must be in place before the store loads its tables from the resources folder.
    std::filesystem::create_symlink(files::Resource(name), resources + '/' + name);
  }
  store.LoadPhonemeData();
  store.LoadFeedbackData();
  store.LoadResultFeedbackData();
  EXPECT_THAT(Log(), Not(HasSubstr("Clip Null")));
  EXPECT_EQ(store.GetPhonemeBylesson(1, 1), "a");
  // Lesson 3 of step 2 has two sounds, and the slash follows the second.
  EXPECT_EQ(store.GetPhonemeBylesson(2, 3), "ap ag/");
  EXPECT_GE(std::ssize(store.ResultFeedbackList), kLessonsInStep[0]);
  // DicFeedback is keyed by step from 1, while kLessonsInStep is indexed from 0.
  for (int step = 1; step <= 3; ++step)
    EXPECT_EQ(std::ssize(store.DicFeedback[step]), kLessonsInStep[step - 1]);
}

}  // namespace
}  // namespace lyrabee::authoring
