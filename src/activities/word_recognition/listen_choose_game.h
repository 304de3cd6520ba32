#pragma once

#include "activities/word_recognition/word_data_manager.h"
#include "engine/node.h"

namespace lyrabee {
class Button;
}

namespace lyrabee::ListenAndChoose {

/// Swallows the taps on a game while a word sounds or an answer plays out.
class Block : public Component {
 public:
  void EnableBlock() { SetActive(true); }
  void DisableBlock() { SetActive(false); }
};

/// Says the word that is asked for, by itself at each question and again when it is tapped.
class ListenButton : public Component {
 public:
  struct Setup {
    Ref<Button> _button;
    Ref<Block> _block;
  };
  explicit ListenButton(Setup setup) : ui_(std::move(setup)) {}

  /// Says the word, and blocks the game until it has ended.
  void ClickedSoundButton() { StartRoutine(CoListen()); }
  /// Only says the word.
  void PlaySound() const;
  void EnableButton();
  void DisableButton();

  AudioClip word;
  /// When the word has ended and the child may choose.
  Action<> on_listen_end;

 protected:
  void OnAttach() override;

 private:
  Routine CoListen();
  void ListenEnd();

  Setup ui_;
};

/// What the games of the three course steps share: hear a word, pick its picture, with one more try after a
/// wrong pick and a point for a right one. Each showing of the game's node is one question, so hiding it
/// ends whatever the last question still had running.
class ListenChooseGame : public Component {
 public:
  struct Shared {
    Ref<Block> _block;
    Ref<ListenButton> _listenButton;
    AudioClip _soundTrue;
    AudioClip _soundFalse;
  };

  /// Ends the question; the next one follows, or the result.
  void RePlay();

 protected:
  ListenChooseGame(Shared shared, int choice_count, int question_count);

  void OnEnable() final;
  /// Shows the choices of `_wordData`, and has the word said. Taps are blocked until then.
  virtual void StartQuestion() = 0;
  /// Between a question and the next one, or the result.
  virtual void OnQuestionEnd() {}

  /// The first word comes after a moment to look at the new screen, the later ones at once.
  void SayWordWhenReady();
  /// Closes the game to taps and counts the pick. Returns whether it was right.
  bool TakeAnswer(int selfNumber);
  /// The sound, the overlay's feedback and the point. `then` runs when the feedback has ended.
  void Judge(bool right, Action<> then = {}) const;
  /// After a wrong pick.
  bool HasAnotherTry() const;
  bool IsOver() const { return _playCount >= question_count_; }

  const Shared shared_;
  WordDataManager _wordData;
  /// Questions that have had their last answer.
  int _playCount = 0;

 private:
  void EndGame();

  int question_count_;
  /// Wrong picks in this question.
  int _continueCount = 0;
};

}  // namespace lyrabee::ListenAndChoose
