#pragma once

#include "core/content/lesson_data.h"
#include "engine/node.h"

namespace lyrabee {
class Animator;
}

namespace lyrabee::PhonemeIntro {

class ImgAreaScript;
class TextAreaScript;

/// The activity's own copy of what it teaches.
struct PhonemeIntroData {
  std::string Alphabet;
  AudioClip acAlphabet;
  AudioClip acPhoneme;
  AudioClip acPhoneme_2;
  std::vector<Container::WordData> WordList;
};

/// The first activity of a lesson. Word by word the child taps the letters, hears their sound, and sees the
/// word assemble and its picture appear. Nothing can go wrong, and each word is worth a point.
class PhonemeIntroManager : public Component {
 public:
  struct Effects {
    AudioClip move;
    AudioClip start;
    AudioClip tap;
  };
  struct Setup {
    /// The course step, which decides the layout and how a picture comes in.
    int stepNum = 1;
    /// The step's letter layout. In steps 2 and 3 it waits above the screen.
    Ref<Node> objCurStep;
    Ref<TextAreaScript> scriptTextArea;
    Ref<ImgAreaScript> scriptImgArea;
    Ref<Animator> panda;
    Effects acEffect;
    /// 2 plays all motions and pauses twice as fast. Sounds keep their length.
    float Motion_Speed = 1;
  };
  explicit PhonemeIntroManager(Setup setup) : scene(std::move(setup)) {}

  /// The letter area calls one of these two when the word has assembled.
  void fn_onCenterImg(Node& textArea);
  void fn_onBottomImg();
  /// The picture area calls this when it has shown the word: clears the stage and moves on.
  void fn_resetPostion() { StartRoutine(CoResetPosition()); }

  const Container::WordData& CurWord() const { return phonemeIntroData.WordList[curWordNum]; }
  /// How long a motion or pause of `base_seconds` takes.
  double Paced(double base_seconds) const { return base_seconds / scene.Motion_Speed; }

  const Setup scene;
  PhonemeIntroData phonemeIntroData;

 protected:
  void OnStart() override { fn_init(); }

 private:
  void fn_init();
  void fn_initPhonemeData();
  void fn_play();
  void OpenFirstWord();
  void OpenForTap();
  Routine CoResetPosition();
  void Finish() const;

  int curWordNum = 0;
};

}  // namespace lyrabee::PhonemeIntro
