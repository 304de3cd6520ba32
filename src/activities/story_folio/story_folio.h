#pragma once

#include <string>
#include <vector>

#include "activities/story_folio/flip_book.h"
#include "core/content/lesson_data.h"
#include "engine/tween.h"

namespace lyrabee {
class ActivityGuide;
class Label;
namespace Container {
class Container_Character_Face;
class SoundObject;
}  // namespace Container
}  // namespace lyrabee

namespace lyrabee::StoryBookFolio {

class StoryFolio_Editor;

struct StoryFolio_ScriptData {
  /// As label markup.
  std::string Talk;
  AudioClip acClip;
};

struct StoryFolio_PageData {
  platform::Image spPage;
  std::vector<StoryFolio_ScriptData> ScriptList;
};

/// Reads a recorded book aloud: the cover, then page after page, in the child's voice where there is a
/// recording. Pages turn by themselves until the child takes over.
class StoryFolio : public Component {
 public:
  struct Setup {
    Ref<Node> objBookCover;
    Ref<Label> txtTitle;
    Ref<Label> txtNickname;
    Ref<Container::Container_Character_Face> objFace;
    /// The pictures below it are the cover's pattern.
    Ref<Node> trPatten;
    /// The open book with its caption and buttons; it takes turns with the cover.
    Ref<Node> objOpenBook;
    Ref<UIFlipBook> FlipBook;
    Ref<Label> txtCurPage;
    Ref<Label> txtMaxPage;
    Ref<Label> txtCaption;
    /// Asks the child to turn the page.
    Ref<Node> objHand;
  };

  explicit StoryFolio(Setup setup) : ui_(std::move(setup)) {}

  /// `records` are by line, and may be too few or empty. `char_index` is the role that the child read.
  /// `callback` runs whenever the last page has been read. A saved book has a `folder_path`, and can be
  /// edited.
  void Show(const Container::StoryData& data, const std::vector<platform::Image>& pages,
            const std::vector<AudioClip>& records, Action<> callback, int char_index,
            const std::vector<Container::WordData>& wordList, const std::string& folder_path = {});
  /// From the cover.
  void StartRead();
  void Hide();

  void OnClick_NextPage() { TurnByButton(1); }
  void OnClick_PrePage() { TurnByButton(-1); }
  void OnClick_HideHand() const { ui_.objHand->SetActive(false); }
  void OnClick_ShowEdit();

  // A review has neither.
  Ref<StoryFolio_Editor> BookEditor;
  Ref<ActivityGuide> ActGuide;

 private:
  void InitPageInfo(const Container::StoryData& data, const std::vector<platform::Image>& pages,
                    const std::vector<AudioClip>& records, int char_index);
  void InitCover(const Container::StoryData& data, const std::vector<Container::WordData>& wordList) const;
  bool HasPage(int page) const { return page >= 0 && page < std::ssize(PageData); }
  void OpenBook();
  void ChangePage(int page);
  Routine CoReadPage(int page);
  void StopReading();
  void TurnByButton(int way);
  void OnPageSaved(const platform::Image& picture);

  Setup ui_;
  std::vector<StoryFolio_PageData> PageData;
  AudioClip acTitleSound;
  Ref<Container::SoundObject> CurPlaySound;
  int CurPage = 0;
  bool IsAutoPlay = false;
  Action<> EndCallback;
  std::string Folder_Path;
  Tween cover_wait_;
};

/// Opens the current avatar's saved book of the lesson that was chosen on the shelf.
class StoryFolio_UI : public Component {
 public:
  struct Setup {
    Ref<StoryFolio> StoryBook;
    Ref<Node> objReplay;
  };

  explicit StoryFolio_UI(Setup setup) : ui_(std::move(setup)) {}

  void OnClick_Replay() const;

 protected:
  void OnStart() override;

 private:
  void ShowStoryBook(int step, int lesson) const;

  Setup ui_;
};

}  // namespace lyrabee::StoryBookFolio
