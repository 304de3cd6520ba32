#pragma once

#include <vector>

#include "activities/story_book/story_book.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/picture.h"

namespace lyrabee::StoryBook {

class StoryBook_Record;

/// The story's title over the portraits of its characters.
class StoryBook_Story_Title : public UIPanelObject {
 public:
  struct Setup {
    Ref<Label> txtTitle;
    Ref<Grid> gridCharacter;
    /// Adds one portrait, by its index, to the grid.
    Action<int, const Art&> add_portrait;
  };

  explicit StoryBook_Story_Title(Setup setup) : card_(std::move(setup)) {}

  using UIPanelObject::Init;
  void Init(const Container::StoryData& data);

 protected:
  Grid& gridCharacter() const { return *card_.gridCharacter; }

 private:
  Setup card_;
};

/// The same card, on which the child picks a role. Its portraits are buttons.
class StoryBook_Dialog_Title : public StoryBook_Story_Title {
 public:
  struct Setup {
    StoryBook_Story_Title::Setup card;
    Ref<Node> objCheck;
    Ref<Node> objNext;
  };

  explicit StoryBook_Dialog_Title(Setup setup)
      : StoryBook_Story_Title(std::move(setup.card)), objCheck(setup.objCheck), objNext(setup.objNext) {}

  using StoryBook_Story_Title::Init;
  void Init(const Container::StoryData& data, Action<int> onSelect_callback);

  void OnClick_Character(int index);
  void OnClick_Next() const;

 private:
  Ref<Node> objCheck;
  Ref<Node> objNext;
  Action<int> OnSelect;
  int CurSelectIndex = -1;
};

/// Goes through the story line by line: shows it, plays its voice and, if it is the child's, has it recorded.
class StoryBook_Reading : public StoryBook_Panel {
 public:
  struct Page {
    /// Holds the others, and shows once the title card has gone.
    Ref<Node> objPage;
    Ref<Picture> spPage;
    Ref<Label> txtScript;
    Ref<StoryBook_Record> PopupRecord;
  };

  void Init() override { page_.objPage->SetActive(false); }

 protected:
  explicit StoryBook_Reading(Page page) : page_(std::move(page)) {}

  void ChangePage(int script_index);
  virtual void InitPage(int script_index);

 private:
  Routine CoListen();
  void FinishRecord(const AudioClip& clip, int score);
  void NextLine();

  Page page_;
  int CurScriptIndex = 0;
};

/// Narration: after the title card the child reads every line.
class StoryBook_Story : public StoryBook_Reading {
 public:
  struct Setup {
    Page page;
    Ref<StoryBook_Story_Title> objTitle;
  };

  explicit StoryBook_Story(Setup setup)
      : StoryBook_Reading(std::move(setup.page)), objTitle(setup.objTitle) {}

  void Init() override;
  void Play() override;

 private:
  Ref<StoryBook_Story_Title> objTitle;
};

/// A dialog: the child picks a character and reads only that one's lines.
class StoryBook_Dialog : public StoryBook_Reading {
 public:
  struct Setup {
    Page page;
    Ref<StoryBook_Dialog_Title> objTitle;
    /// Its parent is its frame.
    Ref<Picture> spTalkChar;
  };

  explicit StoryBook_Dialog(Setup setup)
      : StoryBook_Reading(std::move(setup.page)), objTitle(setup.objTitle), spTalkChar(setup.spTalkChar) {}

  void Init() override;
  void Play() override;

 private:
  void OnSelect(int character);
  void InitPage(int script_index) override;

  Ref<StoryBook_Dialog_Title> objTitle;
  Ref<Picture> spTalkChar;
};

}  // namespace lyrabee::StoryBook
