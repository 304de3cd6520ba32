#pragma once

#include "activities/phoneme/word_tokens.h"
#include "engine/node.h"
#include "engine/widgets/label.h"
#include "platform/audio_clip.h"

namespace lyrabee {
class Animator;
class Picture;
class Pressable;
}  // namespace lyrabee

namespace lyrabee::PhonemeIntro {

class PhonemeIntroManager;

/// The letter area. It shows the letters that are taught and waits for a tap; then it sounds them, lets the
/// rest of the word fly in around them, and hands over to the picture area.
class TextAreaScript : public Component {
 public:
  struct Setup {
    /// Has the four "fontBounce" states, "leave", and the trigger "end".
    Ref<Animator> objCircleParent;
    /// The label of the upper circle. Only a layout that has one says the letter's name before its sound.
    Ref<Label> upperLabel;
    Ref<Node> lowerCircle;
    /// The row of the word's labels, a `Table` inside the lower circle.
    Ref<Node> tfTable;
    Ref<Node> objUnderBar;
    /// Fills from the left behind the word while that sounds.
    Ref<Picture> centerCircle;
    /// A patch behind the waiting letters that takes their width; null where they stand on a disc.
    Ref<Node> highlightPatch;
    Ref<Pressable> tapArea;
    Ref<Node> objAffordance;
    /// Of the word's labels. A word that would be wider than `widestWord` is set smaller.
    TextStyle dummyLabel;
    float widestWord = 0;
  };
  explicit TextAreaScript(Setup setup) : ui_(std::move(setup)) {}

  /// Builds the manager's current word, with taps closed.
  void fn_init(PhonemeIntroManager& manager);
  /// True opens the area for a tap. False closes it, and runs `cb` after a pause.
  void fn_onPopEffect(bool flag, Action<> cb = {});
  void fn_tap();
  void FadeOut(double seconds);

 protected:
  void OnAttach() override;
  void OnUpdate() override;

 private:
  struct Flight {
    Ref<Node> label;
    Vec2 startPos;
  };

  void ShowAlphabet();
  void BuildLabels();
  float RowWidth() const;
  void CenterOnHighlight();
  Node& LabelAt(int position) const { return objLabelList[position]->GetNode(); }

  Routine CoSoundAndAssemble();
  Routine CoSoundLetters();
  /// Scatters the letters, and brings the word to the middle.
  Routine fn_move();
  std::vector<Flight> Scatter();
  Routine CoAssemble(std::vector<Flight> flights);
  Routine CoSoundWord(AudioClip clip);
  /// The word is spoken, and sinks to make room for its picture.
  Routine fn_moveStep1();
  /// Steps 2 and 3: the word is sounded out, and the whole layout rises.
  Routine fn_moveStep2();

  Setup ui_;
  Ref<PhonemeIntroManager> scriptManager;
  WordTokens word_;
  std::vector<Ref<Label>> objLabelList;
  /// Seconds without a tap.
  float time = 0;
  /// True while the hint's timer is stopped.
  bool affordanceFlag = true;
};

}  // namespace lyrabee::PhonemeIntro
