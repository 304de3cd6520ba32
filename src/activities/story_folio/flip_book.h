#pragma once

#include <optional>
#include <vector>

#include "activities/story_folio/page_fold.h"
#include "engine/placed.h"
#include "engine/widgets/picture.h"

namespace lyrabee {

/// An open book, as large as its node, whose pages fold over when a finger drags them or when it is asked to
/// turn. Each picture is one spread.
class UIFlipBook : public Component {
 public:
  struct Setup {
    Ref<Picture> txLeft;
    Ref<Picture> txRight;
    /// The other side of the lifted page, in `panelClip`, which cuts it off at the fold.
    Ref<Picture> txLeftNext;
    /// The page that is uncovered, in `panelNextClip`.
    Ref<Picture> txRightNext;
    Ref<Node> panelClip;
    Ref<Node> panelNextClip;
    /// The shade on the lifted page in a forward and in a backward turn.
    Ref<Node> spShadow_Right;
    Ref<Node> spShadow_Left;
    /// The shadow on the uncovered page, likewise.
    Ref<Node> objNextShadow_Left;
    Ref<Node> objNextShadow_Right;
    /// Never shown: a page with the paper's edge over it, of which a lifted page's picture is made.
    Ref<Picture> txEdgedPage;
  };

  explicit UIFlipBook(Setup setup) : ui_(std::move(setup)) {}

  void Init(const std::vector<platform::Image>& arPages);
  /// Opens a spread at once; one outside the book is ignored.
  void SetPage(int page);
  void ChangePageImg(int page, const platform::Image& spPage);

  // These do nothing, and never call back, when there is no spread to turn to.
  void FlipNextPage(Action<> onFinish) { Flip(UIFlipBook_MoveType::Right_To_Left, std::move(onFinish)); }
  void FlipBackPage(Action<> onFinish) { Flip(UIFlipBook_MoveType::Left_To_Right, std::move(onFinish)); }

  void OnDragStart_Right() { StartDrag(UIFlipBook_MoveType::Right_To_Left); }
  void OnDragStart_Left() { StartDrag(UIFlipBook_MoveType::Left_To_Right); }
  void OnMouseRelease();

  /// A page is lifted: held, settling or turning by itself. No other turn starts meanwhile.
  bool IsTurning() const { return ui_.txLeftNext->GetNode().IsActive(); }

  /// Told the spread that a finger turn ends on, which is the same one when the page falls back.
  Action<int> OnChangePage;
  Action<> OnDragStart;

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  struct Spread {
    Art left;
    Art right;
  };

  /// A page as it was given, its two halves once it has been shown, and a half with the paper's edge once
  /// it has been lifted.
  struct Page {
    platform::Image picture;
    std::optional<Spread> halves;
    Spread lifted;
  };

  /// Cut and scaled once, the pages are cheap to draw in every frame of a turn.
  Spread CutInTwo(const platform::Image& picture) const;
  /// Each page is cut when it is first shown or lies next to the open one, so that opening a long book
  /// costs three pages at most.
  const Spread& SpreadOf(int page);
  /// A turned picture costs as much where it is clear as where it is not, so the edge goes into the
  /// lifted page's own picture rather than lie over it as a frame.
  const Art& LiftedHalfOf(int page, bool left);
  /// Cuts and edges what a turn from the open spread would lift, a piece a frame while the book lies open,
  /// so that a turn does not begin with a frame that makes it.
  Routine CoReadyNeighbours();
  bool IsForward() const { return CurMoveType == UIFlipBook_MoveType::Right_To_Left; }
  bool HasPage(int page) const { return page >= 0 && page < std::ssize(arPageImgs); }
  int PageAfter(UIFlipBook_MoveType turn) const;
  Vec2 PointerInBook() const;

  /// False when the book cannot turn that way now.
  bool LiftPage(UIFlipBook_MoveType turn, Vec2 point);
  void UpdateBook(Vec2 follow);
  /// Poses a node in the book's coordinates, whatever turned panel it hangs in.
  void PlaceInBook(Node& node, Vec2 position, float degrees) const;

  void StartDrag(UIFlipBook_MoveType turn);
  void Flip(UIFlipBook_MoveType turn, Action<> onFinish);
  Routine TweenTo(Vec2 to, float fTime);
  Routine CoSettle(Vec2 corner, int page);
  Routine CoFlip(Action<> onFinish);

  Setup ui_;
  BookShape shape_;
  std::vector<Page> arPageImgs;
  int CurPage = 0;
  UIFlipBook_MoveType CurMoveType = UIFlipBook_MoveType::Right_To_Left;
  bool IsDragging = false;
  /// Trails the finger; the corner gets as near to it as the paper allows.
  Vec2 CurFollowPos;
  Vec2 CornerPos;
};

/// Its halves take drags, as "Left" and "Right".
Placed<UIFlipBook> AddFlipBook(Node& parent, std::string name, Vec2 size);

}  // namespace lyrabee
