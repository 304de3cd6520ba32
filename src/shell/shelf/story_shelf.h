#pragma once

#include <array>
#include <vector>

#include "core/account/global.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/scroll_view.h"
#include "shell/scenes/main_panel.h"

namespace lyrabee::Container {

/// A step's tab, with the number of new books that the step holds.
class Container_StoryBook_Step : public Component {
 public:
  struct Setup {
    Ref<Button> btnStep;
    Ref<Node> objNoty;
    Ref<Label> txtNotyCount;
  };

  explicit Container_StoryBook_Step(Setup setup) : ui_(std::move(setup)) {}

  void Init(int step) const;
  void EnableStepButton(bool enable) const { ui_.btnStep->SetEnabled(enable); }

 private:
  Setup ui_;
};

/// A lesson's book. It opens once the selected avatar has recorded it.
class Container_StoryBook_Item : public Component {
 public:
  struct Setup {
    Ref<Button> btnBook;
    Ref<Picture> spBook;
    std::array<Art, GLOBAL::MAX_STEP_COUNT> arStepImg;
    Ref<Label> txtLesson;
    Ref<Node> objNoty;
  };

  explicit Container_StoryBook_Item(Setup setup) : ui_(std::move(setup)) {}

  void Init(int step, int lesson, Action<int, int> callback_select);
  void OnClick_BookItem() const;

 private:
  bool HasSaveData() const;

  Setup ui_;
  int NumStep = 0;
  int NumLesson = 0;
  Action<int, int> OnSelect;
};

/// The shelf of recorded story books, one step at a time.
class Container_StoryBook : public Container_Main_Screen {
 public:
  /// The books stand in blocks of this many, which go to the upper and the lower row in turn.
  static constexpr int kBlock = 3;
  static constexpr int kRows = 2;

  struct Setup {
    std::vector<Ref<Container_StoryBook_Step>> arStepButtons;
    std::array<Ref<Grid>, kRows> gridBooks;
    Ref<ScrollView> scrollBook;
  };

  explicit Container_StoryBook(Setup setup) : ui_(std::move(setup)) {}

  /// The lesson whose book has that place of that row, both counted from 0.
  static constexpr int LessonAt(int row, int place) {
    return place + 1 + kBlock * row + kBlock * (place / kBlock);
  }

  void Show() override;
  void ChangeStep(int step);

 private:
  static void OnSelectBook(int step, int lesson);
  void OnClick_Back() const { MainUI->ChangeState(Container_Main_State::MainMap); }

  Setup ui_;
};

void BuildStoryShelf(Node& screen);

}  // namespace lyrabee::Container
