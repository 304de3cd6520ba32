#pragma once

#include <vector>

#include "engine/pressable.h"
#include "games/quiz/picture_questions.h"
#include "games/quiz/quiz_stage.h"
#include "platform/audio_clip.h"

// Stage 2: the word is read on the cockpit's screen; the child turns the row of enemy ships until the one
// with its picture is in the sight, and the guns fire.
namespace lyrabee {
class Label;
class Picture;
class Shake;
}  // namespace lyrabee

namespace lyrabee::SpaceInvaders {

using Quiz::QuestionManager;
using WordQuestionManager = Quiz::QuestionManager;
using Quiz::QuizBoard;
using Quiz::StateManager;
class EnemyShip;
class ExplosionManager;
class LaserController;
class RedScreen;
class TargetLine;
class WordGameState;

/// A ship of the row, carrying a picture.
class WordItem : public Component {
 public:
  struct Setup {
    Ref<Picture> _spaceShipSprite;
    Ref<Picture> _wordSprite;
    int _selfNumber = 0;
  };
  explicit WordItem(Setup setup) : ui_(std::move(setup)) {}

  void SetSprite(const std::string& shipSpriteName, const Container::WordData& word) const;
  int SelfNumber() const { return ui_._selfNumber; }

 private:
  Setup ui_;
};

/// The cockpit's screen, which shows the word to read.
class WordPanel : public Component {
 public:
  struct Setup {
    Ref<Label> _label;
  };
  explicit WordPanel(Setup setup) : ui_(std::move(setup)) {}

  void ViewPanel(const Container::WordData& word) const;

 private:
  Setup ui_;
};

/// Deals the current question to the three ships of the row.
class WordItemManager : public Component {
 public:
  struct Setup {
    Ref<WordGameState> gameState;
    std::vector<Ref<WordItem>> _itemList;
    Ref<WordPanel> _wordPanel;
    Ref<TargetLine> targetLine;
  };
  explicit WordItemManager(Setup setup) : ui_(std::move(setup)) {}

  void SetItemData();

 private:
  Setup ui_;
};

class WordGameState : public Component {
 public:
  struct Setup {
    Ref<QuizBoard> board;
    Ref<Node> _resultState;
    Ref<WordItemManager> _itemManager;
    std::vector<Quiz::PositionItem> positions;
  };
  explicit WordGameState(Setup setup)
      : ui_(std::move(setup)), _questionManager(ui_.positions, QuestionManager::Placing::kInTurn) {}

  void SetItemManager(WordItemManager& manager) { ui_._itemManager = manager; }
  QuestionManager& Questions() { return _questionManager; }
  QuizBoard& Board() const { return *ui_.board; }
  int MaxQuestionCount() const { return Quiz::LessonWordCount(); }
  void RemoveQuestion(int number) { _questionManager.RemoveQuestion(number); }
  void ClearQuestion() { _questionManager.ClearQuestion(); }
  void ShowSuccess();
  void ShowFail();

 protected:
  void OnEnable() override;

 private:
  void Init();

  Setup ui_;
  WordQuestionManager _questionManager;
};

/// The sight in the middle of the view, with the row of ships that the child turns under it. The ship that
/// comes to rest in the sight is shot at.
class TargetLine : public Pressable {
 public:
  struct Setup {
    Ref<WordGameState> _gameState;
    /// The row, whose x the child changes; the ships are its children.
    Ref<Node> content;
    std::vector<Ref<EnemyShip>> ships;
    Ref<LaserController> _laser;
    Ref<Picture> _targetLineSprite;
    /// How far the row may be turned either way.
    float reach = 900;
  };
  explicit TargetLine(Setup setup) : ui_(std::move(setup)) {}

  /// Puts the row back to rest, with no target.
  void ResetRow();
  void ShotFire();
  void RelieveTarget();
  void SetIsEnd(bool end) { _isEnd = end; }
  void SetIsCenterOn(bool on) { _isCenterOn = on; }

 protected:
  bool TakesDrag(Vec2 /*way*/) const override { return true; }
  void OnPress() override;
  void OnRelease() override;
  void OnDrag(Vec2 world_delta) override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  /// The ship whose middle is within the sight's trigger, if any.
  Ref<EnemyShip> InTrigger() const;
  void CenterOn();
  void MoveRow(float x);

  Setup ui_;
  Ref<EnemyShip> inside_;
  Ref<EnemyShip> _targetEnemy;
  bool _isTrue = false;
  bool _isEnd = true;
  bool _isPress = false;
  bool _isCenterOn = false;
  bool centring_ = false;
  /// Pixels a second, of a fling.
  float velocity_ = 0;
};

/// An enemy ship of the row: it explodes when it was the right one, and otherwise fires back.
class EnemyShip : public Component {
 public:
  struct Setup {
    Ref<WordGameState> _gameState;
    Ref<WordItemManager> _itemManager;
    Ref<TargetLine> _targetLine;
    Ref<WordItem> item;
    Ref<Node> body;
    Ref<Shake> _shakeObject;
    Ref<ExplosionManager> _explosion;
    Ref<RedScreen> _redScreen;
    Ref<Shake> _shake;
    Ref<LaserController> _laser;
    AudioClip _soundBounceOff;
    AudioClip _soundBrokenWindow;
  };
  explicit EnemyShip(Setup setup) : ui_(std::move(setup)) {}

  void Link(WordItemManager& manager, TargetLine& line) {
    ui_._itemManager = manager;
    ui_._targetLine = line;
  }
  int SelfNumber() const;
  void SetDefaultPosition(Vec2 position);
  bool IsTrue = false;
  void Hit();
  void Miss();

 private:
  void ReturnMove();
  void ShotFire();
  void PlayHit();
  void AnimationEnd() const;

  Setup ui_;
  Vec2 _defaultPosition;
};

/// Shows the won or the lost ending.
class WordResultState : public Component {
 public:
  enum class State { SUCCESS, FAIL };
  struct Setup {
    Ref<Node> _successObject;
    Ref<Node> _failObject;
  };
  explicit WordResultState(Setup setup) : ui_(std::move(setup)) {}

  void SetState(State state) const;

 private:
  Setup ui_;
};

/// Ship pictures by the question's sprite name.
std::string ShipArt(const std::string& spriteName);

}  // namespace lyrabee::SpaceInvaders
