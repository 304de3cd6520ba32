#pragma once

#include "games/underwater/level.h"
#include "games/underwater/tube_row.h"
#include "games/underwater/word_tile.h"
#include "shell/widgets/game_content.h"

namespace lyrabee::UnderWater {

/// Level 3: the child hears a sentence and drags its words into order, with two tries at a time. Each right
/// sentence fills an air tube, and the tubes carry the diver to the surface.
class UnderWater_Tube : public UnderWater_Level {
 public:
  static constexpr int MAX_SENTENCE_ITEM = kMostTiles;

  struct Setup {
    LevelParts parts;
    Ref<Node> trItemGroup;
    std::array<Ref<UnderWater_Sentence_Item>, MAX_SENTENCE_ITEM> arSentenceItems;
    std::array<Vec2, MAX_SENTENCE_ITEM> arItemPos;
    Ref<UnderWater_Questions> objQuestionArea;
    Ref<UnderWater_Tube_Group> objTubeGroup;
    AudioClip acWrong;
    AudioClip acRight;
  };
  explicit UnderWater_Tube(Setup setup);

  void Init() override;

 private:
  int QuestionCount() const override { return static_cast<int>(QuestionList.size()); }
  const AudioClip& QuestionSound() const override { return QuestionList[CurQuestion].acSound; }
  Routine CoIntro() override;
  Routine CoQuestion() override;
  Routine CoWrong() override;
  void EnableAnswers(bool enable) override;

  void QuestionInit();
  void InitQuestion(int question_index);
  void HideTiles() const;
  Routine CoPlay();
  Routine CoRight();
  Routine CoClear();
  bool IsAllClear() const;

  Setup ui_;
  std::vector<Container::SentenceData> QuestionList;
  /// Wrong answers to the sentence that is being asked.
  int tryCount = 0;
  bool feedback_finished_ = false;
};

}  // namespace lyrabee::UnderWater
