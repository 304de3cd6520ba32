#pragma once

#include <vector>

#include "activities/story_book/story_book.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/scroll_view.h"

namespace lyrabee {
class UIItemPool;
}

namespace lyrabee::StoryBook {

/// 1 to 3: trying is always worth a star.
int StarsFor(int score);
/// "C", "B", "A" or "A+", for the average of a reading's scores.
const char* GradeFor(float average);

/// One line that the child read, with its stars and a button to hear it again.
class StoryBook_Result_Item : public Component {
 public:
  struct Setup {
    Ref<Label> txtScript;
    std::vector<Ref<Picture>> arStar;
    Art earned_star;
    Art empty_star;
    Ref<Button> btnListen;
  };

  explicit StoryBook_Result_Item(Setup setup) : ui_(std::move(setup)) {}

  void Init(const Container::StoryScript& data, AudioClip ac, int score);
  void OnClick_Listen() const;

 private:
  Setup ui_;
  AudioClip acRecord;
};

/// Lists the child's lines under a grade, and offers to read the story again.
class StoryBook_Result : public StoryBook_Panel {
 public:
  struct Setup {
    Ref<UIItemPool> arItems;
    Ref<Grid> gridScripts;
    Ref<ScrollView> scroll;
    Ref<Label> txtGrade;
  };

  explicit StoryBook_Result(Setup setup) : ui_(std::move(setup)) {}

  void Init() override;
  void OnClick_Retry() const;
  void OnClick_Next() { End(); }

 private:
  void SetGrage(float average) const { ui_.txtGrade->SetText(GradeFor(average)); }

  Setup ui_;
};

}  // namespace lyrabee::StoryBook
