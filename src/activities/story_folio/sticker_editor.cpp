/*
 * Lets word pictures be dragged from a sliding board onto a book page, and saves the page with its
 * stickers as a PNG. ShowEditUI sets the page, the path and the callback that CoSave uses later,
 * so it must run before a save. The board's own sticker does the dragging: on release it leaves a
 * copy in the sticker group and goes back to its place. The board slides away while that drag
 * lasts. Close destroys the copies, saved or not.
 */
#include "activities/story_folio/sticker_editor.h"

#include "base/files.h"
#include "core/account/language_manager.h"
#include "core/media/sound_manager.h"
#include "engine/background.h"
#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/sounds.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::StoryBookFolio {

using namespace Container;

namespace {

constexpr double kSlideSeconds = 0.3;
constexpr double kCaptureDelay = 0.1;

/// The file is replaced whole or not at all.
Wait WritePng(const std::string& path, const platform::Image& picture, const std::shared_ptr<bool>& written) {
  // The work holds its own path and picture and a share of the flag, so all three stay valid even
  // if the routine that waits for it ends early.
  return InBackground([path, picture, written] { *written = files::Write(path, picture.EncodePng()); });
}

}  // namespace

void StoryFolio_Sticker::Init(StoryFolio_Editor& editor_ui, Node& sticker_group, const Art& spWord) {
  EditorUI = editor_ui;
  trStickerGroup = sticker_group;
  spWordImg().SetArt(spWord);
  // A drag changes position, size and parent, and OnDragEnd puts these values back. Init must
  // therefore run while the sticker rests on the board.
  oriPos = GetNode().Position();
  size_on_board_ = GetNode().Size();
  parent = GetNode().Parent();
  IsCopy = true;
}

void StoryFolio_Sticker::OnDragStart() {
  if (IsCopy) {
    // Hung on the editor's node, the sticker does not slide away with the board.
    GetNode().SetParent(EditorUI->GetNode());
    GetNode().SetSize(setup_.size_on_page);
    EditorUI->HideMotion();
  }
  DragItem::OnDragStart();
}

void StoryFolio_Sticker::OnDrag(Vec2 /*world_delta*/) {
  if (!setup_.TargetWidget) return;
  const Rect page = setup_.TargetWidget->WorldRect();
  // Half the sticker is kept off each edge. With a 200 wide sticker on a page from -720 to 720, x
  // stays within -620 to 620, so a finger at 700 gives 620.
  const Vec2 low = page.Min() + GetNode().Size() / 2;
  const Vec2 high = page.Max() - GetNode().Size() / 2;
  const Vec2 finger = Input::Pointer();
  GetNode().SetWorldPosition(
      {std::min(std::max(finger.x, low.x), high.x), std::min(std::max(finger.y, low.y), high.y)});
}

void StoryFolio_Sticker::OnDragEnd() {
  DragItem::OnDragEnd();
  SoundManager::Instance().Play(Sound("common/pop"));
  if (!IsCopy) return;

  // The back key may have closed the editor while the finger was down.
  if (trStickerGroup->IsShown()) {
    // The copy gets the setup but no Init, so its IsCopy stays false: dragging it again moves it
    // and leaves no further copy.
    auto copy = trStickerGroup->Add<Picture>("Sticker", {spWordImg().GetArt(), Picture::Fit::kContain})
                    .Sized(GetNode().Size())
                    .With<StoryFolio_Sticker>(setup_);
    copy.GetNode().SetWorldPosition(GetNode().WorldPosition());
  }
  // The parent comes back first, because oriPos was read under it.
  GetNode().SetParent(*parent);
  GetNode().SetPosition(oriPos);
  GetNode().SetSize(size_on_board_);
  EditorUI->ShowMotion();
}

void StoryFolio_Editor::Init(const std::vector<WordData>& WordList) {
  for (std::size_t i = 0; i < ui_.arStickers.size(); ++i) {
    // With 8 places and 5 words the last 3 places are hidden; with 10 words the last 2 are left
    // out.
    ui_.arStickers[i]->SetActive(i < WordList.size());
    if (i < WordList.size()) ui_.arStickers[i]->Init(*this, *ui_.trStickerGroup, WordList[i].spWordImg);
  }
}

void StoryFolio_Editor::ShowEditUI(std::string save_path, const platform::Image& baseTexture,
                                   Action<const platform::Image&> onFinish) {
  Save_Path = std::move(save_path);
  OnFinish = std::move(onFinish);
  const Vec2 size = ui_.texSavePage->GetNode().Size();
  // Scaled once, it is not resampled in every frame of a drag.
  ui_.texSavePage->SetArt(baseTexture.Scaled(static_cast<int>(size.x), static_cast<int>(size.y)));
  SetEditing(true);
  ShowMotion();
}

void StoryFolio_Editor::Close() {
  CommonUI::Instance().HideLoading_Ring();
  ui_.trStickerGroup->DestroyChildren();
  SetEditing(false);
}

void StoryFolio_Editor::SetEditing(bool editing) const {
  CommonUI::Instance().SetCommonAlpha(CommonButtonType::Home, editing ? 0 : 1);
  ui_.objEditBtn->SetActive(!editing);
  ui_.objPageLabel->SetActive(!editing);
  ui_.objEditUI->SetActive(editing);
}

void StoryFolio_Editor::OnClick_Show() {
  // Clicks are ignored during a slide. Drags call ShowMotion and HideMotion directly and may turn
  // a slide round midway.
  if (!IsMotion) ShowMotion();
}

void StoryFolio_Editor::OnClick_Hide() {
  if (!IsMotion) HideMotion();
}

void StoryFolio_Editor::SlideBoard(bool in) {
  IsMotion = true;
  ui_.objShowBtn->SetActive(!in);
  ui_.objHideBtn->SetActive(in);
  Node& board = *ui_.spEditBoard;
  const float away = oriPos.x - board.Size().x;
  // The old slide must go first, or two would move the board at once. For a resting x of -770 and
  // a width of 400, the board travels between -1170 and -770.
  tween::Cancel(board);
  board.SetX(in ? away : oriPos.x);
  tween::MoveX(board, in ? oriPos.x : away, kSlideSeconds,
               {.ease = Ease::kOutSine, .then = {this, [this] { IsMotion = false; }}});
}

Routine StoryFolio_Editor::CoSave() {
  CommonUI::Instance().ShowLoading_Ring();
  co_await Seconds(kCaptureDelay);
  const Node& page = ui_.texSavePage->GetNode();
  const platform::Image picture =
      RenderToImage(page, page.WorldRect(), static_cast<int>(page.Size().x), static_cast<int>(page.Size().y));
  const auto written = std::make_shared<bool>(false);
  co_await WritePng(Save_Path, picture, written);

  if (*written) {
    // The picture belongs to this routine, so it is still there for OnFinish after Close has
    // destroyed the stickers.
    Close();
    OnFinish(picture);
  } else {
    // The old page is whole, and the stickers stay for another try.
    CommonUI::Instance().HideLoading_Ring();
    PopupManager::Instance().ShowErrorMessage(LanguageManager::Instance().GetText("folio_save_failed"_key));
  }
}

}  // namespace lyrabee::StoryBookFolio
