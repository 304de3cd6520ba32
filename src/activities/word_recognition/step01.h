#pragma once

#include "activities/word_recognition/listen_choose_game.h"
#include "engine/art.h"

namespace lyrabee {
class Animator;
class FrameAnimation;
class Label;
class Picture;
}  // namespace lyrabee

namespace lyrabee::ListenAndChoose {

/// The glow of the ring under a card.
class AuraCircle : public Component {
 public:
  struct Setup {
    Ref<FrameAnimation> _animation;
    /// The rays behind the card.
    Ref<Node> _radialObject;
    std::string success_prefix;
    std::string fail_prefix;
  };
  explicit AuraCircle(Setup setup) : ui_(std::move(setup)) {}

  void SetAura(bool value);
  /// Points the right card out: the glow of success without its rays.
  void TrueVIewAura();
  void DisalbeObject();

 private:
  Setup ui_;
};

/// A card with a picture and its word, standing on a ring.
class Step01Item : public Component {
 public:
  struct Setup {
    int _selfNumber = 0;
    Ref<Picture> _itmeSprite;
    Ref<Label> _label;
    Ref<Picture> _circleSprite;
    Art circle;
    Art success_circle;
    Art fail_circle;
    Ref<AuraCircle> _aura;
    /// Where the panda stops.
    Ref<Node> _targetPosition;
  };
  explicit Step01Item(Setup setup) : ui_(std::move(setup)) {}

  void Init(const WordData& data);
  void ClickedButton();
  void InitCircle();
  void ChangeCircle(bool value);

  int SelfNumber() const { return ui_._selfNumber; }
  AuraCircle& Aura() const { return *ui_._aura; }
  Vec2 TargetPosition() const { return ui_._targetPosition->WorldPosition(); }

 private:
  Setup ui_;
};

/// The panda who runs up from the distance to the card that was picked. Unmirrored, it faces card 0.
class PandaAnimation : public Component {
 public:
  struct Setup {
    /// Has the states "Idle", "Run", "True" and "False".
    Ref<Animator> _animation;
  };
  explicit PandaAnimation(Setup setup) : ui_(std::move(setup)) {}

  /// Runs to the card; there it cheers or sulks, and lights the ring.
  Routine PandaAction(Ref<Step01Item> item, bool value);
  void InitObject();

 protected:
  void OnWake() override { _defaultPosition = GetNode().Position(); }

 private:
  void FlipSprite(int itemSelfNumber);

  Setup ui_;
  Vec2 _defaultPosition;
};

/// The game of course step 1: four questions with two cards each.
class ListenChooseStep01 : public ListenChooseGame {
 public:
  static constexpr int kChoiceCount = 2;
  static constexpr int kQuestionCount = 4;

  struct Setup {
    Shared shared;
    Ref<PandaAnimation> _pandaAnimation;
    std::vector<Ref<Step01Item>> _items;
  };
  explicit ListenChooseStep01(Setup setup)
      : ListenChooseGame(setup.shared, kChoiceCount, kQuestionCount), ui_(std::move(setup)) {}

  void CompareTrueValue(Step01Item& item) { StartRoutine(CoAnswer(item)); }

 protected:
  void StartQuestion() override;
  void OnQuestionEnd() override;

 private:
  Routine CoAnswer(Ref<Step01Item> item);
  void DisableAura();

  Setup ui_;
};

}  // namespace lyrabee::ListenAndChoose
