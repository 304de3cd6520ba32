/*
 * Deals a sentence's slices onto draggable pieces and tracks which piece stands in which blank. A
 * press lifts one piece, each update moves it with the pointer and tints the blanks under it, and
 * its release puts it in a free blank or sends it home. `selectAnswer` holds a piece number for
 * each blank, and once it has no gap `on_filled` runs. Pieces and blanks are addressed by index,
 * those below `Count()` being in use.
 */
#include "games/stage_template/sentence_drag.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/random.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

namespace lyrabee {
namespace {

constexpr float kSnapDistance = 0.2F * kWorldUnit;
constexpr Color kUnderPieceColor{0.5F, 0, 0};
constexpr float kTouchMargin = 6;
constexpr float kFadeInPerFrame = 0.015F;

}  // namespace

Node& SentenceDrag::PieceNode(int num) const { return ui_.pieces[num].image->GetNode(); }

void SentenceDrag::OnAttach() {
  for (int num = 0; num < std::ssize(ui_.pieces); ++num) {
    PieceNode(num).Attach<Pressable>({.margin = kTouchMargin,
                                      .on_press = {this, &SentenceDrag::Lift, num},
                                      .on_release = {this, &SentenceDrag::OnPointUpDelegate, num}});
  }
  // Must follow the loop, because it fetches the `Pressable` that the loop attaches to each piece.
  SetInPlay(false);
  HideAll();
}

void SentenceDrag::MixSentence(const std::vector<std::string>& slices) {
  answerSentences = answerSplitSentence = slices;
  for (std::string& text : answerSplitSentence) std::swap(text, Random::Pick(answerSplitSentence));
  selectAnswer.assign(Count(), std::nullopt);

  HideAll();
  // Runs before the positions are read below, since wherever it puts a piece is recorded as that
  // piece's home.
  ui_.arrange(Count());
  btnInitPoint.clear();
  for (int i = 0; i < Count(); ++i) {
    btnInitPoint.push_back(PieceNode(i).Position());
    PieceNode(i).SetAlpha(1);
    PieceNode(i).SetActive(true);
    ui_.pieces[i].label->SetText(answerSplitSentence[i]);
    ui_.blanks[i]->SetTint(ui_.blank_color);
    ui_.blanks[i]->SetActive(true);
  }
}

void SentenceDrag::SetInPlay(bool in_play) {
  if (moveIMG) {
    PieceNode(*moveIMG).SetPosition(btnInitPoint[*moveIMG]);
    // Comes last, because it clears `moveIMG`, which the line above still needs.
    LetGo();
  }
  for (const Piece& piece : ui_.pieces) piece.image->GetNode().Get<Pressable>()->SetEnabled(in_play);
}

bool SentenceDrag::IsRight() const {
  // An empty blank never matches, so a sentence with gaps counts as wrong when the time runs out.
  return std::ranges::equal(selectAnswer, answerSentences, [this](auto piece, const std::string& text) {
    return piece && answerSplitSentence[*piece] == text;
  });
}

void SentenceDrag::Clear() {
  for (int num = 0; num < Count(); ++num) {
    PieceNode(num).SetPosition(btnInitPoint[num]);
    ui_.pieces[num].label->SetText({});
  }
}

void SentenceDrag::HideAll() {
  for (const Piece& piece : ui_.pieces) piece.image->SetActive(false);
  for (const auto& blank : ui_.blanks) blank->SetActive(false);
}

void SentenceDrag::ShowEffect() { StartRoutine(CoImageShowEffect()); }

Routine SentenceDrag::CoImageShowEffect() {
  // The clamp makes the last value exactly 1, so the equality test below ends the loop: at 0.015 a
  // frame, 66 steps reach 0.99 and the 67th is cut to 1.
  for (float alpha = 0;; alpha = Clamp01(alpha + kFadeInPerFrame)) {
    for (int num = 0; num < Count(); ++num) PieceNode(num).SetAlpha(alpha);
    if (alpha == 1) break;
    co_await NextFrame();
  }
}

// --- The drag ---

bool SentenceDrag::IsOver(int num, int slot) const {
  return Distance(PieceNode(num).WorldPosition(), ui_.blanks[slot]->GetNode().WorldPosition()) <
         kSnapDistance;
}

void SentenceDrag::Lift(int num) {
  // A second press is ignored during a hold, so `moveIMG` and `silbingIndex` keep describing the
  // same piece.
  if (moveIMG) return;
  moveIMG = num;
  silbingIndex = PieceNode(num).SiblingIndex();
  PieceNode(num).BringToFront();
}

void SentenceDrag::DragDrop() {
  if (!moveIMG) return;
  PieceNode(*moveIMG).SetWorldPosition(Input::Pointer());
  for (int slot = 0; slot < Count(); ++slot) {
    ui_.blanks[slot]->SetTint(IsOver(*moveIMG, slot) ? kUnderPieceColor : ui_.blank_color);
  }
}

// Needs a held piece, as it reads `moveIMG` unchecked. A piece lifted from a blank stays recorded
// there during the hold; emptying that blank here, before `OnPointUpDelegate` looks for a free
// one, lets the piece drop back where it was.
void SentenceDrag::LetGo() {
  PieceNode(*moveIMG).SetSiblingIndex(silbingIndex);
  std::ranges::replace(selectAnswer, moveIMG, std::optional<int>());
  for (const auto& blank : Blanks()) blank->SetTint(ui_.blank_color);
  moveIMG.reset();
}

void SentenceDrag::OnPointUpDelegate(int num) {
  // The hold may be over before the release, as when `SetInPlay` has sent the piece home.
  if (moveIMG != num) return;
  DragDrop();  // The pointer may have moved in the frame of its release.
  LetGo();

  int slot = 0;
  while (slot < Count() && !IsOver(num, slot)) ++slot;
  // Only the first blank in reach counts. If it is taken, the piece goes home even when another is
  // near.
  const bool placed = slot < Count() && !selectAnswer[slot];
  if (placed) {
    selectAnswer[slot] = num;
    PieceNode(num).SetWorldPosition(ui_.blanks[slot]->GetNode().WorldPosition());
  } else {
    PieceNode(num).SetPosition(btnInitPoint[num]);
  }
  on_drop(placed);
  // There are as many pieces as blanks, so a piece sent home leaves a gap and this holds only
  // after a placing.
  if (std::ranges::all_of(selectAnswer, [](auto piece) { return piece.has_value(); })) on_filled();
}

}  // namespace lyrabee
