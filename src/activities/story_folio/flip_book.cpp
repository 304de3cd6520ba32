/*
 * Shows a book of spreads and folds a page over, either after a finger or by itself. Both ways
 * begin in LiftPage, which puts the neighbouring spread's halves on the two turning pages, and
 * both pose the paper through UpdateBook, which asks BookShape for the fold. They end in SetPage,
 * which lays the new spread flat and hides the turning pages. Cut halves and edged pictures are
 * cached per page, and a routine prepares the neighbours ahead of time. Init has to come first, as
 * it sets the shape and the page list.
 */
#include "activities/story_folio/flip_book.h"

#include <cstdlib>

#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/time.h"

namespace lyrabee {
namespace {

constexpr Color kBlankPaper = Color::Hex(0xFFFDF6);
/// The share of the way to the finger that the corner goes in a second.
constexpr float kFollowSpeed = 10;
constexpr float kSettleSeconds = 0.3F;
/// An automatic turn has two legs, which meet at the book's centre.
constexpr float kLegSeconds = 0.4F;
// The routine goes by a name so that SetPage can stop the old one before it starts another.
constexpr const char* kReadying = "ReadyNeighbours";

void ShowPage(Picture& page, const Art& art) {
  page.SetArt(art);
  page.SetActive(true);
}

}  // namespace

UIFlipBook::Spread UIFlipBook::CutInTwo(const platform::Image& picture) const {
  // The half width is rounded down first and then doubled, so both halves are equally wide: a node
  // 1001 wide gives a picture of 1000 and halves of 500.
  const int width = static_cast<int>(GetNode().Size().x) / 2;
  const int height = static_cast<int>(GetNode().Size().y);
  const platform::Image whole =
      picture ? picture.Scaled(2 * width, height) : platform::Image::Filled(2 * width, height, kBlankPaper);
  const auto half = [&](int x) { return whole.Cropped(x, 0, width, height).Named(picture.Name()); };
  return {half(0), half(width)};
}

void UIFlipBook::Init(const std::vector<platform::Image>& arPages) {
  arPageImgs.clear();
  for (const platform::Image& picture : arPages) arPageImgs.push_back({.picture = picture});
  const Vec2 size = GetNode().Size();
  shape_ = BookShape(static_cast<int>(size.x), static_cast<int>(size.y));
  for (const auto& page : {ui_.txLeft, ui_.txRight, ui_.txLeftNext, ui_.txRightNext, ui_.txEdgedPage}) {
    page->GetNode().SetSize({shape_.Right_Bot.x, size.y});
    page->GetNode().SetPosition(shape_.Center_Bot);
  }
  // Twice as high as the book is wide, so that a panel tilted along the fold still covers the page
  // it clips.
  for (const auto& panel : {ui_.panelClip, ui_.panelNextClip}) panel->SetSize({size.x, 2 * size.x});
  IsDragging = false;
  SetPage(0);
}

void UIFlipBook::SetPage(int page) {
  if (!HasPage(page)) return;
  CurPage = page;
  // Only the spreads on either side can be lifted from here.
  for (int other = 0; other < std::ssize(arPageImgs); ++other) {
    // Going from spread 3 to 4 drops the edged pictures of spread 2 and keeps those of 3 to 5. The
    // cut halves stay for the whole book.
    if (std::abs(other - page) > 1) arPageImgs[other].lifted = {};
  }
  // Hiding the lifted page is also what makes IsTurning false and allows the next turn.
  ui_.txLeftNext->SetActive(false);
  ui_.txRightNext->SetActive(false);
  const Spread& spread = SpreadOf(page);
  ShowPage(*ui_.txLeft, spread.left);
  ShowPage(*ui_.txRight, spread.right);
  StopRoutine(kReadying);
  StartRoutine(kReadying, CoReadyNeighbours());
}

// Makes one piece per frame, four for two neighbours, the forward side first. If a turn begins
// sooner, LiftPage makes what is lacking through the same caches.
Routine UIFlipBook::CoReadyNeighbours() {
  for (const UIFlipBook_MoveType turn :
       {UIFlipBook_MoveType::Right_To_Left, UIFlipBook_MoveType::Left_To_Right}) {
    const int next = PageAfter(turn);
    if (!HasPage(next)) continue;
    co_await NextFrame();
    SpreadOf(next);
    co_await NextFrame();
    LiftedHalfOf(next, turn == UIFlipBook_MoveType::Right_To_Left);
  }
}

// The page must exist; the callers check that with HasPage.
const UIFlipBook::Spread& UIFlipBook::SpreadOf(int page) {
  Page& entry = arPageImgs[page];
  if (!entry.halves) entry.halves = CutInTwo(entry.picture);
  return *entry.halves;
}

const Art& UIFlipBook::LiftedHalfOf(int page, bool left) {
  Art& lifted = left ? arPageImgs[page].lifted.left : arPageImgs[page].lifted.right;
  if (!lifted) {
    const Spread& spread = SpreadOf(page);
    const Art& plain = left ? spread.left : spread.right;
    // The plain half is put on the hidden page that carries the paper's edge, and the two are
    // drawn into one picture. Later calls return the stored result.
    ui_.txEdgedPage->SetArt(plain);
    const Node& edged = ui_.txEdgedPage->GetNode();
    lifted = RenderToImage(edged, edged.WorldRect(), static_cast<int>(edged.Size().x),
                           static_cast<int>(edged.Size().y))
                 .Named(plain.Name());
  }
  return lifted;
}

void UIFlipBook::ChangePageImg(int page, const platform::Image& spPage) {
  if (!HasPage(page)) return;
  // Replacing the whole entry also discards the halves and edged pictures cut from the old
  // picture.
  arPageImgs[page] = {.picture = spPage};
  SetPage(page);
}

// Before Init there are no pages, so the routine finds no neighbour and ends.
void UIFlipBook::OnEnable() { StartRoutine(kReadying, CoReadyNeighbours()); }

void UIFlipBook::OnDisable() {
  // Hiding ends a turn's routine, which must not leave the page in the air.
  IsDragging = false;
  // CurPage still names the spread the turn began from, so the book falls back to it, and
  // OnChangePage is not told.
  SetPage(CurPage);
}

int UIFlipBook::PageAfter(UIFlipBook_MoveType turn) const {
  return turn == UIFlipBook_MoveType::Right_To_Left ? CurPage + 1 : CurPage - 1;
}

Vec2 UIFlipBook::PointerInBook() const { return GetNode().FromWorld(Input::Pointer()); }

bool UIFlipBook::LiftPage(UIFlipBook_MoveType turn, Vec2 point) {
  if (IsTurning() || !HasPage(PageAfter(turn))) return false;
  CurMoveType = turn;
  CurFollowPos = point;

  const bool forward = IsForward();
  const int next = PageAfter(turn);
  // Forward from spread 2, the lifted page shows the left half of 3 and its right half is
  // uncovered. Backward, the right half of 1 is lifted and its left half uncovered.
  ShowPage(*ui_.txLeftNext, LiftedHalfOf(next, forward));
  const Spread& spread = SpreadOf(next);
  ShowPage(*ui_.txRightNext, forward ? spread.right : spread.left);

  // Both pages reach towards the lifted side; the two panels lie on either side of the fold.
  const float edge = forward ? 0 : 1;
  ui_.txLeftNext->GetNode().SetPivot({edge, 0});
  ui_.txRightNext->GetNode().SetPivot({edge, 0});
  ui_.panelClip->SetPivot({1 - edge, 0.5});
  ui_.panelNextClip->SetPivot({edge, 0.25});

  for (const auto& shadow : {ui_.spShadow_Right, ui_.objNextShadow_Left}) shadow->SetActive(forward);
  for (const auto& shadow : {ui_.spShadow_Left, ui_.objNextShadow_Right}) shadow->SetActive(!forward);
  UpdateBook(point);
  return true;
}

void UIFlipBook::UpdateBook(Vec2 follow) {
  const PageFold fold = shape_.Fold(CurMoveType, follow);
  CornerPos = fold.corner;
  const auto lay_on_fold = [&](Node& node) { PlaceInBook(node, fold.foot, fold.fold_angle); };
  // From the outside in: each of these hangs in one that was placed before it.
  lay_on_fold(*ui_.panelNextClip);
  lay_on_fold(*ui_.panelClip);
  // Stays flat in the book although the panel that clips it is tilted.
  PlaceInBook(ui_.txRightNext->GetNode(), shape_.Center_Bot, 0);
  PlaceInBook(ui_.txLeftNext->GetNode(), fold.corner, fold.page_angle);
  lay_on_fold(IsForward() ? *ui_.spShadow_Right : *ui_.spShadow_Left);
  lay_on_fold(IsForward() ? *ui_.objNextShadow_Left : *ui_.objNextShadow_Right);
}

void UIFlipBook::PlaceInBook(Node& node, Vec2 position, float degrees) const {
  node.SetWorldPosition(GetNode().ToWorld(position));
  // A node's own rotation adds to those above it, so they are taken off first: a page that should
  // lie at 0 in a panel turned by 30 gets -30. The node must hang below the book, where the climb
  // stops.
  for (const Node* above = node.Parent(); above != &GetNode(); above = above->Parent()) {
    degrees -= above->Rotation();
  }
  node.SetRotation(degrees);
}

void UIFlipBook::StartDrag(UIFlipBook_MoveType turn) {
  // When the lift is refused, IsDragging stays false, so the release that follows does nothing.
  if (!LiftPage(turn, PointerInBook())) return;
  IsDragging = true;
  OnDragStart();
}

void UIFlipBook::OnUpdate() {
  if (!IsDragging) return;
  // At 60 frames a second the corner's target covers a sixth of the remaining way per frame. The
  // clamp keeps a frame longer than 0.1 seconds from overshooting the finger.
  CurFollowPos = Lerp(CurFollowPos, PointerInBook(), Clamp01(kFollowSpeed * Time::Delta()));
  UpdateBook(CurFollowPos);
}

void UIFlipBook::OnMouseRelease() {
  if (!std::exchange(IsDragging, false)) return;
  const Vec2 start = shape_.StartOf(CurMoveType);
  const Vec2 end = shape_.EndOf(CurMoveType);
  // The nearer bottom corner wins, and a tie completes the turn. In a book 1000 wide, a corner let
  // go at 100 on the bottom edge of a forward turn is 400 from its start and 600 from the end, so
  // it falls back.
  const bool falls_back = Distance(CornerPos, start) < Distance(CornerPos, end);
  StartRoutine(falls_back ? CoSettle(start, CurPage) : CoSettle(end, PageAfter(CurMoveType)));
}

Routine UIFlipBook::CoSettle(Vec2 corner, int page) {
  co_await TweenTo(corner, kSettleSeconds);
  // The page still counts as lifted during this callback, so a turn asked for in it is refused.
  OnChangePage(page);
  SetPage(page);
}

void UIFlipBook::Flip(UIFlipBook_MoveType turn, Action<> onFinish) {
  if (LiftPage(turn, shape_.StartOf(turn))) StartRoutine(CoFlip(std::move(onFinish)));
}

Routine UIFlipBook::CoFlip(Action<> onFinish) {
  co_await TweenTo({}, kLegSeconds);
  // TweenTo leaves CurFollowPos alone, so the second leg would start from the first corner again
  // without this.
  CurFollowPos = {};
  co_await TweenTo(shape_.EndOf(CurMoveType), kLegSeconds);
  SetPage(PageAfter(CurMoveType));
  // Called once the book lies flat, so the callback may start the next turn.
  onFinish();
}

Routine UIFlipBook::TweenTo(Vec2 to, float fTime) {
  float time = 0;
  // The pose at the target itself is left to what follows. In 0.3 seconds at 60 frames a second
  // the last pose is at 17/18 of the way, and the tolerance keeps rounding from adding one more.
  while (time + Time::kTolerance < fTime) {
    UpdateBook(Lerp(CurFollowPos, to, time / fTime));
    co_await NextFrame();
    time += Time::Delta();
  }
}

}  // namespace lyrabee
