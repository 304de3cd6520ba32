/*
 * Drives a three-word sentence puzzle with simulated presses, moves and releases, and checks which
 * blanks a dragged piece may take and when a verdict is given. The fixture builds blanks and
 * pieces as scene nodes, hands them to one SentenceDrag, and records IsRight() whenever on_filled
 * fires. Mixing decides which piece carries which word, so the tests address pieces through the
 * indices found in the constructor.
 */
#include "games/stage_template/sentence_drag.h"

#include "core_support/core_fixture.h"
#include "engine/input.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

namespace lyrabee::test {
namespace {

using Kind = platform::InputEvent::Kind;

/// "the cat the", with its pieces in a row below its blanks.
class SentencePieces : public CoreFixture {
 protected:
  static Vec2 Blank(int slot) { return {400 * slot - 400, 200}; }
  static Vec2 Home(int piece) { return {400 * piece - 400, -200}; }

  SentencePieces() {
    SentenceDrag::Setup setup;
    for (int i = 0; i < 3; ++i) {
      setup.blanks.push_back(App::Root().Add<Picture>("Blank").At(Blank(i)));
      auto piece = App::Root().Add<Picture>("Piece").At(Home(i)).Sized(200, 100);
      setup.pieces.push_back({piece, piece.Add<Label>("Text", Label::Setup{})});
    }
    setup.arrange = [](int) {};
    drag = App::Root().Attach<SentenceDrag>(std::move(setup));
    drag->on_filled = Do([this] { verdicts.push_back(drag->IsRight()); });
    drag->MixSentence({"the", "cat", "the"});
    drag->SetInPlay(true);
    while (drag->Pieces()[cat].label->Text() != "cat") ++cat;
    // With cat at 1, these become 2 and 0, the two pieces that both read "the".
    the = (cat + 1) % 3;
    other_the = (cat + 2) % 3;
  }

  Vec2 PlaceOf(int piece) const { return drag->Pieces()[piece].image->GetNode().Position(); }

  void Send(Kind kind, Vec2 at) {
    Input::Send({.kind = kind, .position = TopLeftFromWorld(at)});
    Step();
  }

  void Move(int piece, Vec2 to) {
    Send(Kind::kPress, PlaceOf(piece));
    Send(Kind::kRelease, to);
  }

  Ref<SentenceDrag> drag;
  std::vector<bool> verdicts;
  int cat = 0;
  int the = 0;
  int other_the = 0;
};

TEST_F(SentencePieces, EqualPiecesFitEitherOfTheirBlanksAndOneMayBePutBack) {
  Move(the, Blank(2));
  Move(other_the, Blank(0));
  // Picks the piece up from blank 2 and puts it back, with blank 1 still empty, so there is no
  // verdict yet.
  Move(the, Blank(2));
  EXPECT_TRUE(verdicts.empty());
  Move(cat, Blank(1));
  EXPECT_THAT(verdicts, testing::ElementsAre(true));
}

TEST_F(SentencePieces, APieceSnapsOnlyToANearAndFreeBlank) {
  // Released 109 from the blank the piece goes home, and at 107 it snaps, so the limit lies
  // between the two.
  Move(cat, Blank(0) + Vec2{0, 109});
  EXPECT_EQ(PlaceOf(cat), Home(cat));
  Move(cat, Blank(0) + Vec2{0, 107});
  EXPECT_EQ(PlaceOf(cat), Blank(0));

  Move(the, Blank(1));
  // Blank 0 holds the cat, so this piece goes home and not back to blank 1.
  Move(the, Blank(0));
  EXPECT_EQ(PlaceOf(the), Home(the));
  Move(other_the, Blank(2));
  EXPECT_TRUE(verdicts.empty()) << "The piece that went home has left its blank free.";
  Move(the, Blank(1));
  // The blanks now read "cat the the", which is full but wrong.
  EXPECT_THAT(verdicts, testing::ElementsAre(false));
}

TEST_F(SentencePieces, APieceHeldWhenPlayEndsGoesHomeAndIsNotPlaced) {
  Move(the, Blank(0));
  Move(other_the, Blank(2));
  Send(Kind::kPress, Home(cat));
  Send(Kind::kMove, Blank(1));
  // The piece hangs over the last free blank, its right one, so a release that still counted would
  // complete the sentence.
  drag->SetInPlay(false);
  Send(Kind::kRelease, Blank(1));
  EXPECT_EQ(PlaceOf(cat), Home(cat));
  EXPECT_FALSE(drag->IsRight());
  EXPECT_TRUE(verdicts.empty());
}

}  // namespace
}  // namespace lyrabee::test
