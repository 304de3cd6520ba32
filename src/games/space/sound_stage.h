#pragma once

#include <vector>

#include "engine/pressable.h"
#include "games/quiz/picture_questions.h"
#include "games/quiz/quiz_stage.h"
#include "platform/audio_clip.h"

// Stage 1: the child hears a word and drags the ship with its picture into the jail.
namespace lyrabee {
class Animator;
class Button;
class Picture;
}  // namespace lyrabee

namespace lyrabee::SpaceInvaders {

using Quiz::QuestionManager;
using SoundQuestionManager = Quiz::QuestionManager;
using Quiz::QuizBoard;
class Jail;
class SoundBoy;
class SoundGameState;
class SoundItemManager;
class SoundResultState;

/// A floating ship with a picture.
class SoundItem : public Component {
 public:
  struct Setup {
    Ref<Picture> _spaceShipSprite;
    Ref<Picture> _wordSprite;
    /// What floats, under the ship's own node, which the drag moves.
    Ref<Node> body;
  };
  explicit SoundItem(Setup setup) : ui_(std::move(setup)) {}

  void SetSprite(const std::string& shipSpriteName, const Container::WordData& word) const;
  void EnableObject() { SetActive(true); }
  /// It sinks into its place and fades in, and then bobs.
  void TweenEnabled() const;
  void TweenDisabled() const;

 protected:
  void OnEnable() override { TweenDisabled(); }

 private:
  Setup ui_;
};

/// What the child drags. A ship let go on the jail is the answer; anywhere else it goes back.
class SoundDragItem : public Pressable {
 public:
  struct Setup {
    int _selfNumber = 0;
    Ref<SoundGameState> _gameStateObject;
    Ref<SoundResultState> _resultState;
    Ref<Node> _falseTarget;
    Ref<Jail> _jail;
    Ref<SoundBoy> _boyAnimation;
    Ref<SoundItem> _item;
    AudioClip _soundAlien01;
    AudioClip _soundAlien02;
    AudioClip _soundBounceOff;
  };
  explicit SoundDragItem(Setup setup) : ui_(std::move(setup)) {}

  void SetDefaultPostion(Vec2 position) { _defaultPosition = position; }
  /// A ship of the stage is being dragged.
  static bool IsCatch();

 protected:
  bool TakesDrag(Vec2 /*way*/) const override { return true; }
  void OnEnable() override { GetNode().SetScale(1); }
  void OnDragStart() override;
  void OnDrag(Vec2 world_delta) override;
  void OnDragEnd() override;

 private:
  void Drop(Node* surface);
  void CatchedAlien();
  void MoveToTarget();
  void MoveToEndPostion();
  void MoveEnd();
  void DropEnd() const;
  void RePlay();
  void ChangeState();

  Setup ui_;
  bool dragging_ = false;
  bool _selectedValue = false;
  Vec2 _defaultPosition;
  Vec2 _trueTargetPosition;
};

class JailDoor : public Component {
 public:
  enum class Direction { LEFT = -1, RIGHRT = 1 };
  explicit JailDoor(Direction direction) : _dirction(direction) {}

  void OpenDoor() const;
  void CloseDoor() const;

 private:
  Direction _dirction;
};

/// Its doors swing open while a dragged ship is near.
class Jail : public Pressable {
 public:
  struct Setup {
    Ref<Node> _doorPosition;
    std::vector<Ref<JailDoor>> doors;
  };
  explicit Jail(Setup setup) : ui_(std::move(setup)) {}

  void OpenDoor() const;
  void CloseDoor() const;
  Vec2 DoorPosition() const;

 private:
  Setup ui_;
};

class SoundBoy : public Component {
 public:
  struct Setup {
    Ref<Animator> _animation;
  };
  explicit SoundBoy(Setup setup) : ui_(std::move(setup)) {}

  void Idle() const;
  void Hit() const;

 private:
  Setup ui_;
};

/// Plays the question's word, with everything else held off meanwhile.
class SoundListenButton : public Component {
 public:
  struct Setup {
    Ref<SoundGameState> gameState;
    Ref<Button> _button;
  };
  explicit SoundListenButton(Setup setup) : ui_(std::move(setup)) {}

  void ClickedButton() { StartRoutine(PlaySound()); }
  void EndSound() const;

 protected:
  void OnAttach() override;
  void OnEnable() override { ClickedButton(); }

 private:
  Routine PlaySound();

  Setup ui_;
};

class SoundItemManager : public Component {
 public:
  struct Setup {
    Ref<SoundGameState> gameState;
    std::vector<Ref<SoundItem>> _itemList;
  };
  explicit SoundItemManager(Setup setup) : ui_(std::move(setup)) {}

  /// Arms the hint, then deals the question at the cursor one frame later.
  Routine SetItemData();

 private:
  Setup ui_;
};

class SoundGameState : public Component {
 public:
  struct Setup {
    Ref<QuizBoard> board;
    Ref<Node> _nextState;
    Ref<SoundItemManager> _itemManager;
    std::vector<Quiz::PositionItem> positions;
    /// Told of every new list of questions: the success scene shows them all.
    Action<> on_drawn;
  };
  explicit SoundGameState(Setup setup)
      : ui_(std::move(setup)), _questionManager(ui_.positions, QuestionManager::Placing::kAtRandom) {}

  void SetItemManager(SoundItemManager& manager) { ui_._itemManager = manager; }
  void SetDrawnAction(Action<> on_drawn) { ui_.on_drawn = std::move(on_drawn); }
  QuestionManager& Questions() { return _questionManager; }
  QuizBoard& Board() const { return *ui_.board; }
  int MaxQuestionCount() const { return Quiz::LessonWordCount(); }
  void RemoveQuestion(int number) { _questionManager.RemoveQuestion(number); }
  void ClearQuestion() { _questionManager.ClearQuestion(); }
  /// The next question: the state is shown anew.
  void Replay();
  void ChangeState();

 protected:
  void OnEnable() override;

 private:
  Setup ui_;
  SoundQuestionManager _questionManager;
};

class SoundSuccess;
class SoundFail;

class SoundResultState : public Component {
 public:
  struct Setup {
    Ref<QuizBoard> board;
    Ref<SoundSuccess> _soundSuccess;
    Ref<SoundFail> _soundFail;
  };
  explicit SoundResultState(Setup setup) : ui_(std::move(setup)) {}

  void SetIsSuccess(bool success) { _isSuccess = success; }

 protected:
  void OnEnable() override;

 private:
  Setup ui_;
  bool _isSuccess = false;
};

}  // namespace lyrabee::SpaceInvaders
