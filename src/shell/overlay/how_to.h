#pragma once

#include <map>
#include <vector>

#include "engine/animation/clip.h"
#include "shell/overlay/activity_guide.h"

// Showing a child who cannot read what to do. A *page* is a `Template` that lays out a few of a stage's
// pieces as if it had the whole screen, and adds a `Demonstration` last. The same page then serves as the
// guide before the stage, and as the idle hint (`CommonUI::StartAffordance`):
//
//     void BuildSoundPage(Node& page) {
//       page.Add<Picture>("Sky", "games/kite/sky");
//       auto speaker = AddSpeakerSign(page).At(-560, 0);
//       auto cat = page.Add<Picture>("Cat", "noto:cat").Sized(300, 300).At(100, 0);
//       page.Add<Picture>("Dog", "noto:dog").Sized(300, 300).At(540, 0);
//       AddDemonstration(page).Listen(speaker).Tap(cat).Approve(cat);
//     }
//
// A page is shown at about half its size, so make its pieces large. Put no buttons on it.

namespace lyrabee {

/// A hand that acts out a script on the pieces beside it, over and over. Each call adds the next step. The
/// pieces must stand in their places by then, and return there for each round.
class Demonstration : public Component {
 public:
  /// The piece throbs and sends out rings, as if it spoke.
  Demonstration& Listen(Node& speaker);
  /// The piece throbs, to draw the eye: a word to read.
  Demonstration& Look(Node& piece);
  Demonstration& Tap(Node& piece);
  /// The hand carries the piece to where `place` is.
  Demonstration& Drag(Node& piece, const Node& place);
  /// The bare hand strokes the page, from one point of it to another.
  Demonstration& Swipe(Vec2 from, Vec2 to);
  /// The same in single steps, for something to happen in between.
  Demonstration& Hold(Vec2 place, double seconds);
  Demonstration& Slide(Vec2 to);
  Demonstration& LetGo();
  /// The piece travels by itself to a point in its parent's space: what an answer sets off.
  Demonstration& Move(Node& piece, Vec2 to, double seconds = 0.6);
  /// The piece is not there until now, or no longer there from now on.
  Demonstration& Reveal(Node& piece);
  Demonstration& Conceal(Node& piece);
  /// A tick and sparkles at the piece's corner: that was right.
  Demonstration& Approve(const Node& piece);
  Demonstration& Do(Action<> action);
  Demonstration& Wait(double seconds);

 protected:
  void OnAttach() override;
  void OnStart() override;

 private:
  /// Where a piece is, in the page's space, at this point of the script.
  Vec2 PlaceOf(const Node& piece) const;
  /// From the value that the property has by then, beginning `delay` after this point of the script.
  void Change(Node& node, Property property, double to, double seconds, double delay = 0);
  void Travel(Node& node, Vec2 to, double seconds);
  void Throb(Node& piece, double factor, double seconds, double delay = 0);
  void Ripple(Vec2 place, double scale, double delay = 0);
  void PressAt(Vec2 place);

  struct Track {
    Ref<Node> node;
    Property property;
    std::vector<Keyframe> keys;
  };
  std::vector<Track> tracks_;
  std::vector<std::pair<double, Action<>>> cues_;
  std::map<const Node*, Vec2> moved_;
  Ref<Node> hand_;
  double time_ = 0;
  bool hand_shown_ = false;
};

Demonstration& AddDemonstration(Node& page);

/// Looks like the button that plays a question again, but takes no presses.
Placed<Node> AddSpeakerSign(Node& page);

/// The pointing hand; the node's position is its finger tip.
Placed<Node> AddHand(Node& parent, std::string name, bool dragging = false);

/// The board of guides and hints, 1160 x 790, with a window for a page. It takes no presses. Returns the
/// board; `WindowOf` it takes a page at half its size.
Placed<Node> AddHowToBoard(Node& parent, std::string name);
Node& WindowOf(const Node& board);

/// A whole guide, hidden until its `Show`: the dimmed screen, the board with one of `pages`, and the button
/// "Guide/Close", which the back key presses too.
Placed<ActivityGuide> AddActivityGuide(Node& parent, const std::vector<Template>& pages);

}  // namespace lyrabee
