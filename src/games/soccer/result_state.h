#pragma once

#include "games/quiz/quiz_stage.h"
#include "platform/audio_clip.h"

// The scoreboard after every answer of a picture stage, and the stage's end.
namespace lyrabee {
class Label;
}

namespace lyrabee::Soccer {

class GameState;
class ResultKeeper;
class WordKeeper;

class ResultState : public Component {
 public:
  struct Setup {
    Ref<Quiz::QuizBoard> board;
    /// 2 in the sound stage, 3 in the word stage.
    int _nextStageNumber = 2;
    Ref<Node> _stage;
    Ref<GameState> _gameState;
    Ref<Node> _nextGame;
    Ref<ResultKeeper> _keeperObject;
    /// Set in the word stage, for its taunts.
    Ref<WordKeeper> word_keeper;
    Ref<Node> _newsPaper;
    Ref<Label> _playerScoreLabel;
    Ref<Label> _enemyScoreLabel;
    AudioClip _soundPicture;
    AudioClip _soundWowLong;
    AudioClip _soundJeer;
    Ref<Node> objIdleAnim;
    Ref<Node> objCryAnim;
  };
  explicit ResultState(Setup setup) : ui_(std::move(setup)) {}

  /// What all the scoreboards of a game share.
  struct SharedState {
    /// The last answer was right.
    bool _compareCheck = true;
  };
  static SharedState& Shared();

  int PlayerScore() const { return _playerScore; }
  void SetPlayerScore(int score) { _playerScore = score; }
  int EnemyScore() const { return _enemyScore; }
  void SetEnemyScore(int score) { _enemyScore = score; }

  void ShowScore();
  void NewsPaperAction() const;
  void NewsPaperDisable() const;

 protected:
  void OnEnable() override;

 private:
  void ResultAction();
  void ShowSuccessResult();
  void ShowFailResult();
  void PlayPictureSound() const;
  void RePlay();
  void NextGame();

  Setup ui_;
  int _playerScore = 0;
  int _enemyScore = 0;
};

/// The score as the scoreboard shows it.
std::string ScoreText(int score);

}  // namespace lyrabee::Soccer
