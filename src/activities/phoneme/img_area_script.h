#pragma once

#include "engine/node.h"

namespace lyrabee {
class Animator;
class Grid;
class Picture;
}  // namespace lyrabee

namespace lyrabee::PhonemeIntro {

class PhonemeIntroManager;

/// The picture area: parades the lesson's pictures at the start, then presents each after its word.
class ImgAreaScript : public Component {
 public:
  struct Box {
    Ref<Node> node;
    Ref<Picture> img_example;
  };
  struct Setup {
    /// The row in which the boxes wait, off the screen.
    Ref<Grid> gridImgArea;
    /// Has both `BoxState`s of each box.
    Ref<Animator> animator;
    /// One for each word of the lesson.
    std::vector<Box> boxList;
  };
  explicit ImgAreaScript(Setup setup) : ui_(std::move(setup)) {}

  /// The name of motion 1 or 2 of box `num`.
  static std::string BoxState(int num, int motion);

  void fn_init(PhonemeIntroManager& manager);
  /// The opening parade.
  void fn_moveArea(Action<> callback) { StartRoutine(CoMoveArea(std::move(callback))); }
  /// Course step 1: the picture appears where the word was, and both throb while the word sounds.
  void fn_onCenterImg(int num, Node& textArea) { StartRoutine(CoCenterImg(num, textArea)); }
  /// Course steps 2 and 3: the picture rises from below.
  void fn_onBottomImg(int num) { StartRoutine(CoBottomImg(num)); }
  /// Fades a box that has been presented, and takes it out of the row.
  void FadeOut(int num, double seconds);

 private:
  Routine CoMoveArea(Action<> callback);
  Routine CoCenterImg(int num, Ref<Node> textArea);
  Routine CoBottomImg(int num);
  Node& TakeOut(int num, Vec2 position);
  void PutBack(Node& box);

  Setup ui_;
  Ref<PhonemeIntroManager> scriptManager;
};

}  // namespace lyrabee::PhonemeIntro
