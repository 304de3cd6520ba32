#pragma once

#include <array>
#include <string>

#include "core/account/global.h"
#include "engine/node.h"
#include "platform/audio_clip.h"

// The skeleton that the space and soccer games share: a stage is a ready state (title, guide, game start),
// a game state that asks, and a result state that decides; the soccer game adds an animation state in
// between. A game's copy takes these classes into its own namespace and gives its `Variant`.
namespace lyrabee {
class ActivityGameTitle;
class ActivityGuide;
}  // namespace lyrabee

namespace lyrabee::Quiz {

/// What tells the two games' copies of the skeleton apart.
struct Variant {
  ActCode game{};
  /// The space game has one touch blocker for the whole scene, which the ready state lifts at the start.
  bool scene_blocker = false;
  /// The soccer game makes its hint and restarts it on a release only in the sentence stage.
  int first_hinted_stage = 1;
  /// The soccer game's kick-off: a clip, and at its end the whistle. Without them the start is a pause.
  AudioClip kick_off;
  AudioClip whistle;
  /// The soccer game writes this line to the debug log when it makes the hint.
  std::string hint_note;
};

/// What lives exactly as long as the game's scene: the hint flag, the hint's picture, the scene's touch
/// blocker. Each stage reaches it through its `StateManager`.
class QuizBoard : public Component {
 public:
  struct Setup {
    Variant variant;
    /// Covers the screen and takes every press, under Home and the result popup. Hidden at first.
    Ref<Node> block;
  };
  explicit QuizBoard(Setup setup) : ui_(std::move(setup)) {}

  const Variant& GetVariant() const { return ui_.variant; }
  /// A question waits for a touch: a release starts the idle hint again.
  bool showExampleFlag = false;
  /// The stage's how-to page, which the idle hint acts out. Empty while no stage has made one.
  Template cloneGuide;

  void EnableBlock() const { ui_.block->SetActive(true); }
  void DisableBlock() const { ui_.block->SetActive(false); }
  Node& Blocker() const { return *ui_.block; }

  /// Starts or restarts the idle hint with the clone, if there is one.
  void StartHint() const;
  void StopHint();

 private:
  Setup ui_;
};

/// The scene root: shows the stage that the child has reached, and one stage at a time.
class StageManager : public Component {
 public:
  struct Setup {
    std::array<Ref<Node>, GLOBAL::GAME_STAGE_COUNT> stages;
  };
  explicit StageManager(Setup setup) : ui_(std::move(setup)) {}

 protected:
  void OnStart() override;

 private:
  Setup ui_;
};

/// The root of one stage. Showing it starts the stage at its ready state.
class StateManager : public Component {
 public:
  struct Setup {
    Ref<QuizBoard> board;
    int _stageNumber = 1;
    Ref<Node> _readyState;
    Ref<Node> _gameState;
    Ref<Node> _resultState;
    /// Soccer only.
    Ref<Node> _animationState;
    /// Whether the lesson has what the stage asks about. A stage that has not is not begun.
    std::function<bool()> playable;
  };
  explicit StateManager(Setup setup) : ui_(std::move(setup)) {}

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  Setup ui_;
};

class ReadyState;

/// The card that names the stage. Showing it reports the stage's start; a tap while it is fully shown cuts
/// it short. Then comes the guide, if the stage has never been won, or else the game start.
class Title : public Component {
 public:
  struct Setup {
    Ref<ActivityGameTitle> card;
    Ref<Node> _introObject;
    Ref<Node> _gameStartObject;
    ActCode game{};
  };
  explicit Title(Setup setup) : ui_(std::move(setup)) {}

  int stageNum = 1;
  /// The space game's sentence stage: its panda, which stays off stage until the game state shows it.
  Ref<Node> _pandaObject;
  void ClickedScreen() const;
  void ChangeState();

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  Setup ui_;
};

/// The how-to guide of the stage, for as long as the child has not tapped it away. Home fades meanwhile.
class Intro : public Component {
 public:
  struct Setup {
    Ref<ActivityGuide> guide;
    Ref<Node> _gameStart;
  };
  explicit Intro(Setup setup) : ui_(std::move(setup)) {}

  void ClickedScreen();
  void ChangeState();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  Setup ui_;
  bool armed_ = false;
};

/// On the stage's how-to page, where the guide and the idle hint show it: Home fades while the page shows.
class IntroHome : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// The stage's how-to page, with its `IntroHome`.
Template IntroPage(Template page);

/// Brings up the hearts and hands over to the game state.
class GameStart : public Component {
 public:
  struct Setup {
    Ref<QuizBoard> board;
    Ref<ReadyState> _readyState;
    /// Where praise and "try again" appear in this stage, and how large.
    Vec2 praise_place;
    float praise_scale = 1;
  };
  explicit GameStart(Setup setup) : ui_(std::move(setup)) {}

  void SoundPlayBall();
  void SoundWhistle();

 protected:
  void OnEnable() override;

 private:
  Setup ui_;
};

class ReadyState : public Component {
 public:
  struct Setup {
    Ref<QuizBoard> board;
    Ref<Title> _titleObject;
    Ref<Node> _introObject;
    Ref<Node> _startObject;
    Ref<Node> _gameState;
    int _stageNumber = 1;
    /// The stage's how-to page, from which the hint is made.
    Template guide_page;
  };
  explicit ReadyState(Setup setup) : ui_(std::move(setup)) {}

  void ChangeState();

 protected:
  void OnEnable() override;

 private:
  Setup ui_;
};

// --- The ends of a stage, which the games' result states and scenes call ---

/// A won sound or word stage: the bonus if no heart was lost, then the report and the result popup.
void StageWon(int bonus, Action<> retry, Action<> next);
/// A won sentence stage, the game's last.
void GameWon(int bonus, Action<> retry);
/// A lost stage: no points, and the fail popup.
void StageLost(Action<> retry, Action<> next);
/// Registers the stage's new start and, once the server has it, refills the hearts and runs `then`.
void RestartStage(int stage, Action<> then);
/// The lesson's next activity.
void LeaveGame();

/// The words of the lesson: the bonus of a perfect picture stage.
int LessonWordCount();
/// The lesson has enough words for a picture stage.
bool HasPictureQuestions();
/// The lesson has a sentence that fits the row of tiles.
bool HasSentences();

}  // namespace lyrabee::Quiz
