#pragma once

#include "games/dino/game_dino_manager.h"
#include "games/dino/sentence_pieces.h"

namespace lyrabee::gameDino {

inline constexpr int maxSentenceCnt = 6;

/// The dinosaur says a sentence, and the child lays its logs in order. All sentences make a wall.
class stage3Script : public StageScript {
 public:
  struct Pieces {
    std::array<Ref<sentenceDragItemScript>, maxSentenceCnt> sentenceItem;
    std::array<Ref<sentenceSlotScript>, maxSentenceCnt> sentenceSlot;
    /// The middle of the row in which the logs start.
    Ref<Node> logStartPos;
    /// Its children are the big logs, waiting above the screen.
    Ref<Node> wall;
  };
  stage3Script(Cast cast, Pieces pieces);

  bool fn_init(const Container::LessonData& lessonData) override;
  bool IsDone() const override { return listSentence.empty(); }
  AudioClip QuestionSound() const override { return listSentence.front().acSound; }
  void SetPickable(bool pickable) override;

 private:
  /// Lays out the current sentence, hidden.
  void fn_setItem();
  /// The slot that the log is over, if any.
  sentenceSlotScript* fn_isNearSlot(const sentenceDragItemScript& log) const;
  void MarkSlot(const sentenceSlotScript* marked) const;
  void dropArea(Ref<sentenceDragItemScript> curDrop);
  void correctCheck();
  Routine CoRight();
  Routine CoWrong();
  Routine CoAsk();
  void fn_makeWall() const;

  Pieces ui_;
  std::vector<Vec2> bigLogsStartPos;
  /// The sentences still to be answered, the current one first.
  std::vector<Container::SentenceData> listSentence;
  /// The logs that the current sentence uses.
  std::vector<Ref<sentenceDragItemScript>> logs_;
  /// Misses on the current sentence.
  int incorrectStack = 0;
  /// From the judgement until the logs are offered again.
  bool judged_ = false;
};

}  // namespace lyrabee::gameDino
