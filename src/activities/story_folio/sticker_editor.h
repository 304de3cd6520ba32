#pragma once

#include <string>
#include <vector>

#include "core/content/lesson_data.h"
#include "engine/widgets/drag_item.h"
#include "engine/widgets/picture.h"

namespace lyrabee::StoryBookFolio {

class StoryFolio_Editor;

/// A word's picture that is dragged about a page. It shows the `Picture` on its node.
class StoryFolio_Sticker : public DragItem {
 public:
  struct Setup {
    /// The sticker stays within this node's rectangle, and takes `size_on_page` there.
    Ref<Node> TargetWidget;
    Vec2 size_on_page;
  };

  explicit StoryFolio_Sticker(Setup setup) : setup_(std::move(setup)) {}

  /// Makes it one of the board's stickers, which leave a copy in `sticker_group` where they are dropped.
  void Init(StoryFolio_Editor& editor_ui, Node& sticker_group, const Art& spWord);

 protected:
  void OnDragStart() override;
  void OnDrag(Vec2 world_delta) override;
  void OnDragEnd() override;

 private:
  Picture& spWordImg() const { return *GetNode().Get<Picture>(); }

  Setup setup_;
  /// True on the board, and false for a copy on the page.
  bool IsCopy = false;
  Ref<StoryFolio_Editor> EditorUI;
  Ref<Node> trStickerGroup;
  Ref<Node> parent;
  Vec2 oriPos;
  Vec2 size_on_board_;
};

/// Lets the child decorate one page with the lesson's word pictures, and saves it over the page's file.
class StoryFolio_Editor : public Component {
 public:
  struct Setup {
    /// The viewer's own controls, which are hidden while editing.
    Ref<Node> objEditBtn;
    Ref<Node> objPageLabel;
    Ref<Node> objEditUI;
    Ref<Node> spEditBoard;
    Ref<Node> objShowBtn;
    Ref<Node> objHideBtn;
    std::vector<Ref<StoryFolio_Sticker>> arStickers;
    /// The page. With the stickers placed below it, in `trStickerGroup`, it is what is saved, at its size.
    Ref<Picture> texSavePage;
    Ref<Node> trStickerGroup;
  };

  explicit StoryFolio_Editor(Setup setup) : ui_(std::move(setup)), oriPos(ui_.spEditBoard->Position()) {}

  void Init(const std::vector<Container::WordData>& WordList);
  /// `onFinish` gets the decorated page once that is in the file.
  void ShowEditUI(std::string save_path, const platform::Image& baseTexture,
                  Action<const platform::Image&> onFinish);
  /// Throws away the stickers that are not saved.
  void Close();

  void OnClick_Save() { StartRoutine(CoSave()); }
  void OnClick_Show();
  void OnClick_Hide();

  void ShowMotion() { SlideBoard(/*in=*/true); }
  void HideMotion() { SlideBoard(/*in=*/false); }

 private:
  void SlideBoard(bool in);
  void SetEditing(bool editing) const;
  Routine CoSave();

  Setup ui_;
  Vec2 oriPos;
  bool IsMotion = false;
  std::string Save_Path;
  Action<const platform::Image&> OnFinish;
};

}  // namespace lyrabee::StoryBookFolio
