#include "games/quiz/quiz_layout.h"

#include "engine/pressable.h"
#include "shell/overlay/activity_game_title.h"
#include "shell/overlay/how_to.h"

namespace lyrabee::Quiz {

QuizBoard& AddBoard(Node& scene, Variant variant) {
  auto block = AddBlocker(scene, "Block").Hidden();
  return scene.Attach<QuizBoard>({.variant = std::move(variant), .block = block.GetNode()});
}

StageFrame AddStageFrame(Node& stage, QuizBoard& board, const FrameLook& look) {
  StageFrame frame{.game = stage.Add("GameState").Hidden()};
  if (look.with_animation_state) frame.animation = stage.Add("AnimationState").Hidden();
  frame.result = stage.Add("ResultState").Hidden();

  auto ready = stage.Add("ReadyState").Hidden();
  frame.ready = ready;
  auto start = ready.Add("GameStart").Hidden();
  auto intro = ready.Add("Intro").Hidden();
  auto guide = AddActivityGuide(intro, {look.page});
  auto title_object = ready.Add("Title").Hidden();
  auto card = AddActivityGameTitle(title_object);

  auto& title = title_object.GetNode().Attach<Title>(
      {.card = card, ._introObject = intro, ._gameStartObject = start, .game = board.GetVariant().game});
  intro.GetNode().Attach<Intro>({.guide = guide, ._gameStart = start});
  auto& ready_state = ready.GetNode().Attach<ReadyState>({.board = board,
                                                          ._titleObject = title,
                                                          ._introObject = intro,
                                                          ._startObject = start,
                                                          ._gameState = frame.game,
                                                          ._stageNumber = look.number,
                                                          .guide_page = look.page});
  start.GetNode().Attach<GameStart>({.board = board, ._readyState = ready_state});
  stage.Attach<StateManager>({.board = board,
                              ._stageNumber = look.number,
                              ._readyState = frame.ready,
                              ._gameState = frame.game,
                              ._resultState = frame.result,
                              ._animationState = frame.animation,
                              .playable = look.number == GLOBAL::GAME_STAGE_COUNT ? HasSentences : HasPictureQuestions});
  return frame;
}

}  // namespace lyrabee::Quiz
