#pragma once

#include "core/content/lesson_data.h"
#include "engine/node.h"

namespace lyrabee {
class Grid;
class Label;
class Picture;
}  // namespace lyrabee

namespace lyrabee::ListenAndChoose {

/// One card of the carousel.
class IntroduceItem : public Component {
 public:
  struct Setup {
    Ref<Picture> _sprite;
    Ref<Label> _label;
  };
  explicit IntroduceItem(Setup setup) : ui_(std::move(setup)) {}

  void Init(const Container::WordData& data);
  /// Grows, says its word, and shrinks again.
  Routine IntroduceSelf();

 private:
  Tween SetSize(float scale);
  Routine ResetSize();

  Setup ui_;
  AudioClip sound_;
};

/// The carousel: shows and says every word of the lesson once, in random order, then makes way for the game.
class WordIntroduce : public Component {
 public:
  struct Setup {
    Ref<Node> _scrollView;
    /// In the scroll view, with its first cell at the origin.
    Ref<Grid> grid;
    /// Builds a cell, with an `IntroduceItem` on it.
    Template cell;
    /// Hidden until the last word has been shown; null for a course step that has none.
    Ref<Node> game;
  };
  explicit WordIntroduce(Setup setup) : ui_(std::move(setup)) {}

 protected:
  void OnWake() override;
  void OnEnable() override { StartRoutine(SetIntroduce()); }

 private:
  Routine SetIntroduce();
  Routine NextIntroduce();

  Setup ui_;
  std::vector<Ref<IntroduceItem>> items_;
  int _currentIntroduceNumber = 0;
};

}  // namespace lyrabee::ListenAndChoose
