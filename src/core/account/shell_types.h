#pragma once

// The words in which the core services and the shell speak to each other.

namespace lyrabee::Container {

enum class PopupResult { OK, Cancle, Close };

enum class ResultPopupType { Success, GoEvaluation, GoPreformance, GoStoryFolio, GoSongFolio, Fail, End };

enum class CommonButtonType { Back, Home, Next };

enum class PermissionType { Camera, Microphone, Photo, Storage };

/// The screens of the main scene. StoryBook is the story shelf, SongFolios the song gallery.
enum class Container_Main_State {
  MainMap,
  LessonMap,
  ActMap,
  ScoreBoard,
  StoryBook,
  SongFolios,
  Setting,
  Post,
  Rank,
  End,
};

}  // namespace lyrabee::Container
