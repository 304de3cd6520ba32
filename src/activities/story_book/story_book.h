#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/content/story_data.h"
#include "shell/overlay/panels.h"

namespace lyrabee::StoryBookFolio {
class StoryFolio;
}

namespace lyrabee::StoryBook {

enum class StoryBook_State { Intro, Dialog, Story, Result, Review, End };

/// The story read aloud: an intro, the reading, a review in the child's own voice, and the stars for each
/// line. It keeps the recordings and scores, and saves the book for the shelf.
class StoryBook_UI : public Component {
 public:
  struct Setup {
    /// By `StoryBook_State`, on nodes below the controller's.
    std::array<Ref<ActivityPanelObject>, static_cast<int>(StoryBook_State::End)> arPanels;
  };

  explicit StoryBook_UI(Setup setup) : ui_(std::move(setup)) {}

  /// As a dialog or as narration, whichever the story is.
  void StartReading();
  /// A missing clip becomes a short silence, so that the book always has something to play and to save.
  void SetRecordResult(int index, AudioClip clip, int score);
  void SetSelCharacter(int index) { SelCharacter = index; }
  /// Whether the child reads that line.
  bool IsOwnLine(const Container::StoryScript& line) const;

  std::shared_ptr<const Container::StoryData> StoryInfo;
  // By line.
  std::vector<int> arScore;
  std::vector<AudioClip> arRecord;
  /// The child's role in a dialog; -1 until it is chosen, and in narration.
  int SelCharacter = -1;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ChangeState(StoryBook_State state);
  void OnPanelEnd(StoryBook_State state);
  void SaveStoryBook();

  Setup ui_;
};

class StoryBook_Panel : public ActivityPanelObject {
 protected:
  StoryBook_UI& StoryBookUI() const;
  const Container::StoryData& storyInfo() const { return *StoryBookUI().StoryInfo; }
};

/// Lets the reading begin once the microphone may be used, and an earlier book may be replaced.
class StoryBook_Intro : public StoryBook_Panel {
 public:
  void OnClick_Next();

 private:
  void AskToReplaceBook();
};

/// Plays the reading back as a book.
class StoryBook_Review : public StoryBook_Panel {
 public:
  struct Setup {
    Ref<StoryBookFolio::StoryFolio> objStoryFlio;
  };

  explicit StoryBook_Review(Setup setup) : ui_(std::move(setup)) {}

  void Play() override;
  void Hide() override;

 private:
  Setup ui_;
};

}  // namespace lyrabee::StoryBook
