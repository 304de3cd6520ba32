#pragma once

#include <vector>

#include "core/media/sound_manager.h"
#include "games/quiz/picture_questions.h"
#include "games/quiz/quiz_stage.h"
#include "games/soccer/answer_animations.h"
#include "platform/audio_clip.h"

// Stages 1 and 2: three pictures stand in the goal. In the sound stage the child keeps goal: the picture of
// the word heard is where the ball goes. In the word stage the child shoots at the picture of the word read.
// A question waits four seconds for its answer.
namespace lyrabee {
class Animator;
class Button;
class Label;
class Picture;
}  // namespace lyrabee

namespace lyrabee::Soccer {

using Quiz::QuestionManager;
using Quiz::QuizBoard;
class AnimationState;
class GameState;

/// The game state's own touch blocker.
class Block : public Component {
 public:
  struct Setup {
    Ref<Node> _block;
  };
  explicit Block(Setup setup) : ui_(std::move(setup)) {}

  void EnableBlock() const { ui_._block->SetActive(true); }
  void DisableBlock() const { ui_._block->SetActive(false); }

 private:
  Setup ui_;
};

/// A picture in the goal, on a target that turns grey once it is tapped.
class Item : public Component {
 public:
  struct Setup {
    int _selfNumber = 0;
    Ref<GameState> _gameState;
    Ref<AnimationState> _animationState;
    Ref<Picture> background;
    Ref<Picture> _wordSprite;
    Ref<Button> button;
    AudioClip _soundTouch;
  };
  explicit Item(Setup setup) : ui_(std::move(setup)) {}

  void SetAnimationState(AnimationState& animation) { ui_._animationState = animation; }
  void SetSprite(const Container::WordData& word) const;
  /// Taken only while the question is open.
  void ClickedItem();
  void ShowSuccess();
  void ShowFail();

 protected:
  void OnAttach() override;

 private:
  Setup ui_;
};

class ItemManager : public Component {
 public:
  struct Setup {
    Ref<GameState> gameState;
    std::vector<Ref<Item>> _itemList;
  };
  explicit ItemManager(Setup setup) : ui_(std::move(setup)) {}

  void SetItemData();
  Vec2 GetTrueItemPosition() const;
  void SetFalsePosition();
  Vec2 GetFalseItemPosition() const { return ItemPosition(_selectFalseNumber); }
  Vec2 GetSelectedItemPosition(int selectedItemNumber) const { return ItemPosition(selectedItemNumber); }

 private:
  Vec2 ItemPosition(int number) const;

  Setup ui_;
  int _selectFalseNumber = 0;
};

/// Asks one question after another, each with a four-second clock. The state and its question manager
/// are one object: an answer hides it, and the result state shows it again for the next question.
class GameState : public Component {
 public:
  struct Setup {
    Ref<QuizBoard> board;
    Ref<AnimationState> _animationState;
    Ref<Node> _resultState;
    Ref<Block> _block;
    Ref<ItemManager> _itemManager;
    AudioClip _soundAlarm;
    std::vector<Quiz::PositionItem> positions;
  };
  explicit GameState(Setup setup)
      : ui_(std::move(setup)), _questionManager(ui_.positions, QuestionManager::Placing::kAtRandom) {}

  void SetTargets(Node& targets) { targets_ = targets; }
  void SetBlock(Block& block) { ui_._block = block; }
  void Link(AnimationState& animation, ItemManager& items) {
    ui_._animationState = animation;
    ui_._itemManager = items;
  }
  QuestionManager& Questions() { return _questionManager; }
  ItemManager& Items() const { return *ui_._itemManager; }
  Block& GetBlock() const { return *ui_._block; }
  void RemoveQuestion(int number) { _questionManager.RemoveQuestion(number); }
  void ClearQuestion() { _questionManager.ClearQuestion(); }

  void TimeStart();
  void TimeStop() { StopRoutine("TimePlus"); }
  void InitTime() { _time = 0; }

 protected:
  void OnEnable() override;

 private:
  Routine TimePlus();

  Setup ui_;
  Ref<Node> targets_;
  QuestionManager _questionManager;
  float _time = 0;
};

/// Plays the word of the question, 0.1 s after it is dealt and on a tap.
class ListenButton : public Component {
 public:
  struct Setup {
    Ref<GameState> _gameState;
    Ref<Button> _button;
  };
  explicit ListenButton(Setup setup) : ui_(std::move(setup)) {}

  void ClickedButton();
  void EndSound() const;

 protected:
  void OnAttach() override;
  void OnEnable() override;

 private:
  Setup ui_;
};

/// The word to read, on a board before the goal.
class WordHighlight : public Component {
 public:
  struct Setup {
    Ref<GameState> _gameState;
    Ref<Label> _label;
  };
  explicit WordHighlight(Setup setup) : ui_(std::move(setup)) {}

  void ShowHighlight() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Setup ui_;
};

/// Ticks for as long as the question is open.
class StopWatch : public Component {
 public:
  struct Setup {
    AudioClip _soundTime;
    Ref<Animator> hand;
  };
  explicit StopWatch(Setup setup) : ui_(std::move(setup)) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Setup ui_;
  Ref<Container::SoundObject> _soundObject;
};

}  // namespace lyrabee::Soccer
