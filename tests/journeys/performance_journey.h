#pragma once

#include "engine/scenes.h"
#include "journeys/journey.h"
#include "song/performance/performance.h"

namespace lyrabee::test {

/// The whole app, on the start page of the first lesson's song performance.
class PerformanceJourney : public testing::Test {
 protected:
  void SetUp() override { Open(); }
  /// Closes the guide, if it shows.
  void Open();

  /// Filming draws and encodes every picture, so most journeys make do with a very short accompaniment.
  static void CutSongTo(double seconds);
  /// From the start page to the first page of the set-up: `choice` is "Avatar" or "Camera".
  void Choose(const std::string& choice);
  void NextPage();
  /// Through the set-up, as it stands, to the red button.
  void GoOnToRecording();
  /// From the start page to the preview of a short song.
  void RecordBriefly(const std::string& choice);
  /// From the preview.
  void Save(bool share);

  /// The scene's component of that type, shown or not.
  template <class T>
  static T& The() {
    return *Scenes::ActiveRoot().GetInChildren<T>(Search::kIncludeHidden);
  }
  static SongPreform::SongPreform_UI& Choices() { return The<SongPreform::SongPreform_UI>(); }

  Journey app{{.with_proxy = true}};
};

}  // namespace lyrabee::test
