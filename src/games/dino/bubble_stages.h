#pragma once

#include <functional>

#include "engine/widgets/label.h"
#include "games/dino/drag_object.h"
#include "games/dino/game_dino_manager.h"

namespace lyrabee::gameDino {

/// Among a stage's children. Choices go behind the characters while they are swallowed or spat out.
inline constexpr int kSwallowedDepth = 1;
inline constexpr int kCharacterDepth = 2;
inline constexpr int kExampleDepth = 3;

/// What the sound and the word stage share: every word of the lesson is asked until its bubble has been
/// dropped on the dinosaur.
class exampleScript : public StageScript {
 public:
  struct Bubbles {
    std::array<Vec2, 3> bubblePos;
    std::function<Placed<dragObjectScript>(Node& parent, std::string name)> dummyExample;
  };
  exampleScript(Cast cast, Bubbles bubbles) : StageScript(std::move(cast)), bubbles_(std::move(bubbles)) {}

  bool fn_init(const Container::LessonData& lessonData) override;
  bool IsDone() const override { return listQuestion.empty(); }
  AudioClip QuestionSound() const override { return listQuestion.front().acSound; }
  void SetPickable(bool pickable) override;

 protected:
  static constexpr int kHeartsPerMiss = 2;

  /// Each runs from the drop until the next word is asked or the stage has ended.
  virtual Routine fn_correct(Ref<dragObjectScript> bubble) = 0;
  virtual Routine fn_incorrect(Ref<dragObjectScript> bubble) = 0;

  /// Makes the bubbles of the current word, hidden.
  virtual void fn_initExample();
  /// Clears the bubbles away, and takes the current word off the list or sends it to the back.
  void nextStep(bool right);

  /// The words still to be answered, the current one first.
  std::vector<Container::WordData> listQuestion;

 private:
  void fn_createExample(int count, const std::vector<Container::WordData>& listExample);
  void fn_dragEnd(Ref<dragObjectScript> bubble);

  Bubbles bubbles_;
  std::vector<Ref<dragObjectScript>> exampleList;
};

/// The dinosaur says a word, eats its picture, and spits any other at the boy.
class stage1Script : public exampleScript {
 public:
  using exampleScript::exampleScript;

 private:
  Routine fn_correct(Ref<dragObjectScript> bubble) override;
  Routine fn_incorrect(Ref<dragObjectScript> bubble) override;
  void PutInMouth(Node& bubble) const;
  void AskNext();
};

/// The flying dinosaur brings a word on a leaf. It carries the word's picture off, or swoops on the boy.
class stage2Script : public exampleScript {
 public:
  stage2Script(Cast cast, Bubbles bubbles, Ref<Label> label)
      : exampleScript(std::move(cast), std::move(bubbles)), label_question(std::move(label)) {}

 private:
  Routine fn_correct(Ref<dragObjectScript> bubble) override;
  Routine fn_incorrect(Ref<dragObjectScript> bubble) override;
  bool fn_init(const Container::LessonData& lessonData) override;
  void fn_initExample() override;
  void fn_setQuestionLabel();
  Routine CoAskNext();

  Ref<Label> label_question;
  bool praised_ = false;
};

}  // namespace lyrabee::gameDino
