/*
 * Steps through the song activity for the tests: open it, choose, page on to the recording, record
 * and save, in that order, as each step taps what the one before brought up.
 */
#include "journeys/performance_journey.h"

#include "support/sample_media.h"

namespace lyrabee::test {

void PerformanceJourney::Open() {
  driver::OpenLesson(app, 1, 1, 7);
  app.Wait(1);
  if (app.Shows("Guide/Close")) app.TapWhenReady("Guide/Close");
}

void PerformanceJourney::CutSongTo(double seconds) {
  for (auto& [type, genre] : SongPreform::CurrentSong()->SongList)
    genre.acMR = Tone(seconds).Named(genre.acMR.Name());
}

void PerformanceJourney::Choose(const std::string& choice) {
  app.Tap("Choice/" + choice);
  while (app.Shows("Panels/Start")) NextPage();
}

void PerformanceJourney::NextPage() {
  app.Tap("Panels//Next");
  app.Wait(0.1);
}

void PerformanceJourney::GoOnToRecording() {
  while (!app.Shows("Record")) NextPage();
}

// The song is cut before the choice, while recording is still ahead: 1.5 seconds of it leave half
// a second for the preview to appear.
void PerformanceJourney::RecordBriefly(const std::string& choice) {
  CutSongTo(1.5);
  Choose(choice);
  GoOnToRecording();
  app.Tap("Record");
  app.Until("Preview", 2);
}

void PerformanceJourney::Save(bool share) {
  app.Tap("Preview//Save");
  app.TapWhenReady(share ? "Consent//Yes" : "Consent//No");
}

}  // namespace lyrabee::test
