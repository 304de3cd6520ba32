/*
 * Checks two parts of the quizzes: how picture questions are drawn from a lesson's words, and how
 * a row of word tiles is put in order by dragging. The first draws questions until the word pool
 * is empty, over many runs, since the outcome varies. The second sends press, move and release
 * events at world positions, lets the tiles settle and reads the words back from the grid.
 * Positions count from the middle of the row, so left is negative.
 */
#include <array>
#include <set>

#include "core_support/core_fixture.h"
#include "engine/input.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "games/quiz/picture_questions.h"
#include "games/quiz/sentence_row.h"

namespace lyrabee::test {
namespace {

using Container::LessonData;
using Kind = platform::InputEvent::Kind;

LessonData LessonOf(const std::vector<std::string>& words) {
  LessonData lesson;
  for (const std::string& word : words) {
    // The index is the list's length before the word goes in, so the words count up from 0.
    lesson.WordList.push_back({.Index = static_cast<int>(lesson.WordList.size()), .Word = word});
  }
  return lesson;
}

using QuizQuestions = CoreFixture;

TEST_F(QuizQuestions, EachWordIsAskedOnceAndNoPictureShowsTwice) {
  const LessonData lesson = LessonOf({"peach", "beach", "watch", "lunch", "crutch"});
  // The lesson before shares a word with this one, and has one twice.
  const LessonData before = LessonOf({"ship", "beach", "shop", "ship"});
  // Counts where the right picture stood. Thirty runs of five words give 150 questions, shared out
  // over the places.
  std::array<int, Quiz::kItemCount> places{};
  for (int run = 0; run < 30; ++run) {
    // A copy, because each question takes its word out of the pool while the lesson itself must
    // stay whole.
    Quiz::WordPool pool = lesson.WordList;
    std::set<std::string> asked;
    for (int question = 0; question < std::ssize(lesson.WordList); ++question) {
      // Every other run goes without an earlier lesson, so both ways of finding the wrong pictures
      // are tried.
      const Quiz::Question drawn(Quiz::kItemCount, pool, lesson, run % 2 == 0 ? &before : nullptr);
      asked.insert(drawn.TrueWord().Word);
      ASSERT_EQ(drawn.GetWord(drawn.TrueWordNumber()).Word, drawn.TrueWord().Word);
      std::set<std::string> shown;
      // The set folds equal words together, so a repeated picture leaves it smaller than the
      // number of items.
      for (int item = 0; item < Quiz::kItemCount; ++item) shown.insert(drawn.GetWord(item).Word);
      EXPECT_EQ(shown.size(), Quiz::kItemCount) << "a picture shows twice for " << drawn.TrueWord().Word;
      ++places.at(drawn.TrueWordNumber());
    }
    EXPECT_EQ(asked.size(), lesson.WordList.size());
    EXPECT_TRUE(pool.empty());
  }
  for (const int count : places) EXPECT_GT(count, 20) << "The right picture stands in every place.";
}

/// A row of four tiles, as a sentence stage has it, under a finger.
class SentenceRow : public CoreFixture {
 protected:
  static constexpr float kCell = 300;

  SentenceRow() {
    auto row = App::Root().Add("Row");
    // The least width plus the spacing comes to kCell, so tiles with short words stand exactly one
    // cell apart. The lambda reads the flag at each call, which lets a test refuse drags after the
    // row is built.
    grid = row.GetNode().Attach<Quiz::SentenceTempGrid>(
        {.least_width = kCell - 6, .spacing = 6, .takes_drag = [this] { return takes; }});
    std::vector<Ref<Quiz::SentenceDragItem>> tiles;
    for (int i = 0; i < 4; ++i) {
      auto tile = row.Add<Picture>("Tile").Sized(260, 120);
      auto label = tile.Add<Label>("Text", Label::Setup{});
      tiles.emplace_back(&tile.GetNode().Attach<Quiz::SentenceDragItem>({._grid = grid, ._label = label}));
    }
    grid->SetItems(std::move(tiles));
    grid->Deal({"cat.", "a", "I", "see"});
    Step();
  }

  // Centres of four equal cells around 0: -450, -150, 150 and 450. It holds only while all the
  // tiles have the least width.
  static Vec2 Cell(int index) { return {(static_cast<float>(index) - 1.5F) * kCell, 0}; }

  void Drag(int from, int to) {
    // The finger travels in four moves with a frame after each, and the wait at the end lets the
    // tiles come to rest before another drag aims at them.
    Send(Kind::kPress, Cell(from));
    for (int step = 1; step <= 4; ++step)
      Send(Kind::kMove, Cell(from) + (Cell(to) - Cell(from)) * (step / 4.0F));
    Send(Kind::kRelease, Cell(to));
    Wait(0.5);
  }

  void Send(Kind kind, Vec2 at) {
    // Input events count from the top left, while the tests think in world positions.
    Input::Send({.kind = kind, .position = TopLeftFromWorld(at)});
    Step();
  }

  Ref<Quiz::SentenceTempGrid> grid;
  bool takes = true;
};

TEST_F(SentenceRow, ADroppedTileTakesTheCellUnderItAndTheOthersMakeRoom) {
  Drag(2, 0);
  EXPECT_EQ(grid->Words(), (std::vector<std::string>{"I", "cat.", "a", "see"}));
  Drag(3, 1);
  Drag(3, 2);
  EXPECT_EQ(grid->Words(), (std::vector<std::string>{"I", "see", "a", "cat."}));
  EXPECT_TRUE(Quiz::CompareSentence(grid->Words(), {"I", "see", "a", "cat."}));
  EXPECT_FALSE(Quiz::CompareSentence(grid->Words(), {"I", "see", "cat.", "a"}));
}

/// Each tile as it stands in the row: its left and right edges, from left to right.
std::vector<std::pair<float, float>> Edges(const Quiz::SentenceTempGrid& grid) {
  std::vector<std::pair<float, float>> edges;
  // Dealing fewer words than there are tiles hides the spare ones, so only active tiles count:
  // three for three words.
  for (const Node* tile : grid.GetNode().Children(Search::kActiveOnly)) {
    const float x = tile->Position().x;
    edges.emplace_back(x - tile->Size().x / 2, x + tile->Size().x / 2);
  }
  std::ranges::sort(edges);
  return edges;
}

TEST_F(SentenceRow, EachTileIsAsWideAsItsWordAndTheRowStaysInItsRoom) {
  grid->Deal({"I", "have", "a crutch."});
  Step();
  auto edges = Edges(*grid);
  ASSERT_EQ(edges.size(), 3U);
  EXPECT_FLOAT_EQ(edges[0].second - edges[0].first, kCell - 6) << "a short word keeps the least width";
  // A fitted size below the style's own would mean that the text had been shrunk instead of the
  // tile widened.
  const Label& long_word = *grid->GetNode().Child(2).FindDeep("Text")->Get<Label>();
  EXPECT_FLOAT_EQ(long_word.FittedSize(), long_word.Style().size) << "the long word is not squeezed";
  for (int i = 1; i < 3; ++i)
    EXPECT_NEAR(edges[i].first - edges[i - 1].second, 6, 0.01) << "tiles stand apart";
  EXPECT_NEAR(edges.front().first, -edges.back().second, 0.01) << "the row is centred";

  // The tile that is wider than the others still goes where it is dropped.
  Send(Kind::kPress, {(edges[2].first + edges[2].second) / 2, 0});
  // With tiles of unequal width Cell no longer fits, so the finger's path is taken from the
  // measured edges. Let go at the first tile's left edge, the wide tile takes the first place and
  // the others move right.
  for (int step = 1; step <= 4; ++step) Send(Kind::kMove, {edges[2].second - step * 300.0F, 0});
  Send(Kind::kRelease, {edges[0].first, 0});
  Wait(0.5);
  EXPECT_EQ(grid->Words(), (std::vector<std::string>{"a crutch.", "I", "have"}));

  const std::string longest = "a crutch and a hat.";
  grid->Deal({longest, longest, longest, longest});
  Step();
  edges = Edges(*grid);
  // The room is 1500 wide, 750 to each side of the middle, with a hundredth allowed for rounding.
  EXPECT_GE(edges.front().first, -750.01F);
  EXPECT_LE(edges.back().second, 750.01F) << "a row too long for its room narrows to fit";
}

TEST_F(SentenceRow, ARefusedDragMovesNothing) {
  // Set after the row was built and dealt; the same gesture that moves tiles in the other tests
  // must now leave the order alone.
  takes = false;
  Drag(0, 3);
  EXPECT_EQ(grid->Words(), (std::vector<std::string>{"cat.", "a", "I", "see"}));
}

}  // namespace
}  // namespace lyrabee::test
