#pragma once

#include <array>

#include "games/underwater/bubble_item.h"
#include "games/underwater/level.h"
#include "games/underwater/word_fish.h"

namespace lyrabee::UnderWater {

/// Levels 1 and 2: the child hears a word, or reads it on the fish, and taps its picture. Each right answer
/// lifts the view towards the surface.
class UnderWater_Bubble : public UnderWater_Level {
 public:
  static constexpr int kBubbleCount = 2;

  struct Setup {
    LevelParts parts;
    Ref<Node> trCharBasePos;
    Ref<Node> trCharEndPos;
    std::array<Ref<UnderWater_Bubble_Item>, kBubbleCount> arBubbles;
    std::array<Vec2, kBubbleCount> arBubblePositions;
    Ref<UnderWater_Fish> objFish;
  };
  explicit UnderWater_Bubble(Setup setup);

  void Init() override;

 private:
  int QuestionCount() const override { return static_cast<int>(QuestionList.size()); }
  const AudioClip& QuestionSound() const override { return QuestionList[CurQuestion].acSound; }
  Routine CoIntro() override;
  Routine CoQuestion() override;
  Routine CoWrong() override;
  void EnableAnswers(bool enable) override;

  void QuestionInit();
  void OnSelectAnswer(int index);
  void OnBubbleReached(int index);
  Routine CoRight();
  Routine CoSwimOn();
  Routine CoClear();
  void HideBubbles(bool IsShowMotion) const;

  bool IsReadingLevel() const { return CurLevel == 2; }
  bool IsCheckAnswer(const std::string& sel_word) const { return sel_word == QuestionList[CurQuestion].Word; }
  bool IsAllClear() const { return RightList.size() == QuestionList.size(); }
  float GetCurBG_Y() const;

  Setup ui_;
  std::vector<Container::WordData> QuestionList;
  /// The wrong picture of each question.
  std::vector<Container::WordData> OtherWordList;
};

}  // namespace lyrabee::UnderWater
