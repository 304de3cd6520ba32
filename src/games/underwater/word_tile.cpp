/*
 * Lets a word be dragged from its home into a slot while the diver follows. Init must come first,
 * since the drag handlers use the question area and the diver it stores. CurArea is the slot the
 * tile sits in: picking the tile up empties it, a drop near a slot sets it again, and the drop
 * ends with CheckDone.
 */
#include "games/underwater/word_tile.h"

#include "core/media/sound_manager.h"
#include "engine/random.h"
#include "engine/widgets/label.h"

namespace lyrabee::UnderWater {

using Container::SoundManager;

void UnderWater_Sentence_Item::Init(UnderWater_Questions& question_area, const std::string& word, Vec2 pos,
                                    int width, UnderWater_Character& character) {
  objQuestionArea = question_area;
  CurArea = nullptr;
  Character = character;
  stWord = word;
  oriPos = pos;
  ui_.txtWord->SetText(word);

  Node& tile = GetNode();
  Node& text = ui_.txtWord->GetNode();
  // Tile and label widen by the same amount: a tile 100 wide asked for 160 adds 60 to both. The
  // growth is relative to the present size, so Init can run again with another width.
  const Vec2 growth(static_cast<float>(width) - tile.Size().x, 0);
  tile.SetSize(tile.Size() + growth);
  text.SetSize(text.Size() + growth);
  tile.SetPosition(pos);
}

void UnderWater_Sentence_Item::Show() {
  SoundManager::Instance().Play(ui_.acShown);
  Node& tile = GetNode();
  tile.SetRotation(0);
  tile.SetAlpha(1);
  tile.SetScale(0);
  tile.SetActive(true);
  tween::Scale(tile, 1, 0.5, {.ease = Ease::kOutBack});
}

void UnderWater_Sentence_Item::SetEnable(bool enable) {
  // LetGo ends the drag without looking for a slot or calling CheckDone.
  if (!enable && IsDragging()) LetGo();
  SetEnabled(enable);
}

void UnderWater_Sentence_Item::ShowFailMotion() {
  Node& tile = GetNode();
  const float seconds = Random::Between(0.3F, 0.6F);
  tween::Rotate(tile, static_cast<float>(Random::Range(-45, 45)), seconds);
  tween::MoveY(tile, tile.Y() - static_cast<float>(Random::Range(200, 700)), seconds,
               {.ease = Ease::kOutSine});
  // Starts when the fall is over, so the whole motion takes 0.6 to 0.9 s.
  tween::Fade(tile, 0, 0.3, {.delay = seconds});
}

// --- The drag ---

void UnderWater_Sentence_Item::OnDragStart() {
  if (!IsEnabled()) return;
  tween::Cancel(GetNode());
  GetNode().SetScale(1);  // It may have been caught while it was still growing.
  GetNode().BringToFront();
  // The slot is emptied before CurArea is dropped, or it would keep the word of a tile that has
  // left.
  if (CurArea) CurArea->SetAnswerWord(std::nullopt);
  CurArea = nullptr;
  Character->SetFollowObject(GetNode());
  DragItem::OnDragStart();
}

void UnderWater_Sentence_Item::OnDrag(Vec2 world_delta) {
  if (!IsDragging()) return;
  DragItem::OnDrag(world_delta);
  objQuestionArea->IsCheckNear(GetNode().WorldPosition());
}

void UnderWater_Sentence_Item::OnDragEnd() {
  if (!IsDragging()) return;
  LetGo();
  Character->MoveBase(1);
  CurArea = objQuestionArea->GetNearArea(GetNode().WorldPosition());
  if (CurArea) {
    SoundManager::Instance().Play(ui_.acLanded);
    CurArea->SetAnswerWord(stWord);
    tween::MoveWorld(GetNode(), CurArea->GetNode().WorldPosition(), 0.3, {.ease = Ease::kOutExpo});
  } else {
    tween::Move(GetNode(), oriPos, 0.5, {.ease = Ease::kOutExpo});
  }
  // Comes after SetAnswerWord, so that the word just dropped counts in the check.
  objQuestionArea->CheckDone();
}

void UnderWater_Sentence_Item::LetGo() {
  DragItem::OnDragEnd();
  Character->StopFollow();
  objQuestionArea->SetAllNoramlColor();
}

}  // namespace lyrabee::UnderWater
