/*
 * Plays the current lesson's film when the component starts; the film's finish event adds the
 * point, stops the player and completes the activity.
 */
#include "activities/story_video/story_video.h"

#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"

namespace lyrabee::StoryApp {

using namespace Container;

void StoryApp_UI::OnStart() {
  // Set before loading, because the load starts the film by itself.
  movieManager->SetFinishEvent({this, &StoryApp_UI::OnNext});
  const auto story = DataManager::Instance().GetCurLessonData()->StoryInfo;
  if (!movieManager->loadVideoWithUrl(story->MediaPath, story->CaptionPath, /*isAutoStart=*/true)) {
    DataManager::ReportUnusableContent();
    return;
  }
  movieManager->SetCaptionType(Caption_type::Eng);
}

void StoryApp_UI::OnNext() {
  LessonManager::Instance().AddScore(1);
  movieManager->mediaPlayer->Stop();
  LessonManager::Instance().ActivityComplete();
}

}  // namespace lyrabee::StoryApp
