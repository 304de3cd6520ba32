#pragma once

#include <array>

#include "activities/word_recognition/listen_choose_game.h"

namespace lyrabee {
class Picture;
class Puppet;
class Tweener;
}  // namespace lyrabee

namespace lyrabee::ListenAndChoose {

/// The characters of a variant come in this many looks, so that no two of a question are alike.
inline constexpr int kLookCount = 3;

/// A summoned character, who holds a picture.
class Step03Item : public Component {
 public:
  struct Setup {
    int _selfNumber = 0;
    /// Where and how small it is summoned, and where it then stands.
    Ref<Node> _defaultPositionObject;
    float _defaultScaleVector = 0;
    Vec2 _targetPosition;
    float _scaleVector = 1;
    Ref<Puppet> _animation;
    /// The puppet's drawing for each look.
    std::array<std::string, kLookCount> looks;
    Ref<Picture> _itemSprite;
  };
  explicit Step03Item(Setup setup) : ui_(std::move(setup)) {}

  void Summon(const platform::Image& image);
  void SadAnimation();
  void SelectedItem();

  int SelfNumber() const { return ui_._selfNumber; }
  Vec2 TargetPosition() const { return ui_._targetPosition; }

  /// Its look in this question.
  int CharacterSprtieNumber = 0;

 private:
  Setup ui_;
};

/// Calls up a character for each choice.
class SummonCharacter : public Component {
 public:
  struct Setup {
    std::vector<Ref<Step03Item>> _ItemList;
  };
  explicit SummonCharacter(Setup setup) : _ItemList(std::move(setup._ItemList)) {}

  void Init(const WordDataManager& data);

  const std::vector<Ref<Step03Item>> _ItemList;
};

/// The lamp, hat or cauldron that the characters come out of. It fades in whenever it is shown.
class Step03MiddleCharacter : public Component {
 public:
  struct Setup {
    int variant = 0;
    Ref<Tweener> _tweenAlpha;
  };
  explicit Step03MiddleCharacter(Setup setup) : ui_(std::move(setup)) {}

 protected:
  void OnEnable() override;

 private:
  Setup ui_;
};

/// What a tapped character turns into: itself with a crown, or a little devil. It speaks after a moment.
class Step03AnswerCharacter : public Component {
 public:
  struct Setup {
    /// One figure for each look.
    std::array<Ref<Node>, kLookCount> figures;
    Ref<Node> _textPanel;
  };
  explicit Step03AnswerCharacter(Setup setup) : ui_(std::move(setup)) {}

  /// Takes the place and the look of `item`.
  void SetCharacter(const Step03Item& item);

 private:
  Routine ShowTextPanel();

  Setup ui_;
};
using Step03TrueCharacter = Step03AnswerCharacter;
using Step03FalseCharacter = Step03AnswerCharacter;

/// The game of course step 3: five questions with three summoned characters each.
class ListenChooseStep03 : public ListenChooseGame {
 public:
  static constexpr int kChoiceCount = 3;
  static constexpr int kQuestionCount = 5;

  struct Setup {
    Shared shared;
    Ref<SummonCharacter> _summonCharacter;
    Ref<Step03TrueCharacter> _trueAnimation;
    Ref<Step03FalseCharacter> _falseAnimation;
    /// Shown while the characters are summoned.
    Ref<Node> _characterObject;
    /// Shown from then until the word has been said.
    Ref<Node> _findMeObject;
    AudioClip _soundFound;
    AudioClip _soundNotMe;
  };
  explicit ListenChooseStep03(Setup setup)
      : ListenChooseGame(setup.shared, kChoiceCount, kQuestionCount), ui_(std::move(setup)) {}

  void CompareTrueValue(Step03Item& item);

 protected:
  void OnAttach() override;
  void StartQuestion() override;
  void OnQuestionEnd() override;

 private:
  Routine CoAsk();
  Routine CoFound();
  Routine CoNotMe();
  void CharacterDisable();
  void ReturnSprite();
  void DisableAnimation();

  Setup ui_;
  Ref<Step03Item> _selectedItem;
};

}  // namespace lyrabee::ListenAndChoose
