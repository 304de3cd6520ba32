/*
 * Builds answer pieces that several games share, under a parent that the caller supplies, and
 * hands back references for the play code. `SetTileWidth` looks a tile's label up by name, so it
 * serves pieces and blanks alike. The how-to demonstration takes the same kind of tile builders as
 * the real sentence tiles, lays its tiles out in two rows, and then scripts a hand over them.
 */
#include "games/stage_template/stage_pieces.h"

#include <array>

#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/how_to.h"
#include "shell/widgets/game_content.h"

namespace lyrabee {

std::vector<Ref<Node>> AddPoints(Node& parent, const std::string& name, const std::vector<Vec2>& places) {
  std::vector<Ref<Node>> points;
  points.reserve(places.size());
  for (const Vec2 place : places) {
    // The size is read before the new point goes in, so the numbers run from 1.
    points.push_back(parent.Add(name + std::to_string(points.size() + 1)).At(place));
  }
  return points;
}

void PictureChoices::SetShown(bool shown) const {
  for (const auto& button : buttons) button->SetActive(shown);
}

PictureChoices AddPictureChoices(Node& stage, const std::string& appear, const char* ground, float scale) {
  constexpr int kChoices = 3;
  constexpr float kTouchSize = 320;
  auto panel = stage.Add<Animator>("Pictures");
  PictureChoices choices{.animator = panel};
  for (int i = 0; i < kChoices; ++i) {
    auto button =
        kit::BareButton(panel, "Choice" + std::to_string(i + 1), Vec2{kTouchSize, kTouchSize} * scale);
    // `Pop` carries the animated scale and `Float` the fixed one with the sway, so the states can
    // go from 0 to 1 whatever `scale` is.
    auto pop = kit::FaceOf(button.Hidden()).Add("Pop");
    auto floating = pop.Add("Float").Scaled(scale).With<Sway>(kit::Bob(0.35 * i));
    choices.buttons.push_back(button);
    choices.grounds.push_back(floating.Add<Picture>("Ground", ground));
    choices.pictures.push_back(kit::WordPicture(floating, "Picture", 200));

    const double delay = 0.1 * i;
    // The second key holds a picture at 0 until its turn: the third one waits until 0.2 and is
    // full size at 0.6.
    panel->Define(appear).Key(pop, Property::kScale, {{0, 0}, {delay, 0}, {delay + 0.4, 1, Ease::kOutBack}});
    panel->Define("Bounce").Key(pop, Property::kScale,
                                {{0, 1}, {0.25, 1.25}, {0.5, 1}, {0.75, 1.25}, {1, 1}});
    panel->Define("End").Key(pop, Property::kScale, {{0, 1}, {0.35, 0, Ease::kInBack}});
  }
  return choices;
}

SentenceDrag::Setup AddSentenceTiles(Node& blanks, TileBuilder add_blank, Node& pieces,
                                     TileBuilder add_piece) {
  SentenceDrag::Setup setup;
  for (int number = 1; number <= kMostTiles; ++number) {
    setup.blanks.push_back(add_blank(blanks, "Blank" + std::to_string(number)));
    auto piece = add_piece(pieces, "Piece" + std::to_string(number));
    // The label is looked up on the finished piece, so `add_piece` has to give its tile one;
    // `add_blank` need not.
    setup.pieces.push_back({.image = piece, .label = kit::LabelOn(piece)});
  }
  return setup;
}

void SetTileWidth(Node& tile, float width) {
  constexpr float kTextMargin = 24;
  tile.SetSize({width, tile.Size().y});
  // The margin comes off both sides, so a width of 310 leaves 262 for the text. A blank without a
  // label is only resized.
  if (Node* text = tile.Find("Text")) text->SetSize({width - 2 * kTextMargin, text->Size().y});
}

Placed<Picture> AddSlot(Node& parent, std::string name) { return kit::Slot(parent, std::move(name)); }

Placed<Picture> AddExampleBubble(Node& page, const std::string& icon) {
  auto bubble = kit::Bubble(page, "Example").Scaled(1.3);
  kit::PictureOn(bubble).SetArt("noto:" + icon);
  return bubble;
}

void AddSentenceDemonstration(Node& page, const ExampleSentence& example) {
  constexpr std::array kWords = {"I", "like", "apples."};
  constexpr std::array kMixedColumns = {1, 2, 0};
  constexpr float kScale = 1.5;
  constexpr float kPitch = 480;
  const auto place = [](Placed<Picture> tile, Vec2 row, int column) {
    // 480 / 1.5 - 10 is 310, which is 465 once scaled and leaves 15 between neighbours.
    SetTileWidth(tile, kPitch / kScale - 10);
    return &tile.Scaled(kScale).At(row + Vec2{kPitch * (column - 1), 0}).GetNode();
  };

  auto speaker = AddSpeakerSign(page).At(example.speaker);
  std::array<Node*, kWords.size()> blanks{};
  std::array<Node*, kWords.size()> pieces{};
  for (int i = 0; i < std::ssize(kWords); ++i) {
    blanks[i] = place(example.add_blank(page, "ExampleBlank"), example.blanks, i);
  }
  for (int i = 0; i < std::ssize(kWords); ++i) {
    pieces[i] = place(example.add_piece(page, "ExamplePiece"), example.pieces, kMixedColumns[i]);
    kit::LabelOn(*pieces[i]).SetText(kWords[i]);
  }

  Demonstration& hand = AddDemonstration(page).Listen(speaker);
  for (int i = 0; i < std::ssize(kWords); ++i) hand.Drag(*pieces[i], *blanks[i]);
  hand.Approve(*pieces.back());
}

}  // namespace lyrabee
