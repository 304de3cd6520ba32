#pragma once

#include "engine/widgets/drag_item.h"
#include "games/underwater/diver.h"
#include "games/underwater/slot_row.h"

namespace lyrabee {
class Label;
}

namespace lyrabee::UnderWater {

/// One word of a sentence, to be dragged into a slot. The diver swims after it.
class UnderWater_Sentence_Item : public DragItem {
 public:
  struct Setup {
    Ref<Label> txtWord;
    AudioClip acShown;
    AudioClip acLanded;
  };
  explicit UnderWater_Sentence_Item(Setup setup) : ui_(std::move(setup)) {}

  /// `pos` is its home, to which it returns when it is dropped away from every free slot.
  void Init(UnderWater_Questions& question_area, const std::string& word, Vec2 pos, int width,
            UnderWater_Character& character);
  void Show();
  void Hide() { SetActive(false); }
  /// Switching it off also takes it out of the child's hand.
  void SetEnable(bool enable);
  /// Falls and fades.
  void ShowFailMotion();

 protected:
  void OnDragStart() override;
  void OnDrag(Vec2 world_delta) override;
  void OnDragEnd() override;

 private:
  void LetGo();

  Setup ui_;
  Ref<UnderWater_Questions> objQuestionArea;
  Ref<UnderWater_Question_Item> CurArea;
  Ref<UnderWater_Character> Character;
  Vec2 oriPos;
  std::string stWord;
};

}  // namespace lyrabee::UnderWater
